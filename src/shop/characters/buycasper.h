#pragma once
// Buys Kasper the ghost (character 12) for 75000. After a buy the indicator
// stays, and shows when what is left would not buy it again.
#include "shop/characters/character_buy.h"
#include "state/keys.h"

namespace shop {

class buycasper final : public CharacterBuy {
public:
    buycasper() : CharacterBuy(keys::kasper, "kasper", 75000, AfterBuy::ShowIndicatorIfShort) {}
};

}  // namespace shop
