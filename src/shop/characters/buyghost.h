#pragma once
// Buys the chest (character 11) for 150000. After a buy the indicator
// stays, and shows when what is left would not buy it again.
#include "shop/characters/character_buy.h"
#include "state/keys.h"

namespace shop {

class buyghost final : public CharacterBuy {
public:
    buyghost() : CharacterBuy(keys::chest, "chest", 150000, AfterBuy::ShowIndicatorIfShort) {}
};

}  // namespace shop
