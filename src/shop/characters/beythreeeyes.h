#pragma once
// Buys the three-eyed one (character 7) for 15000.
#include "shop/characters/character_buy.h"
#include "state/keys.h"

namespace shop {

class beythreeeyes final : public CharacterBuy {
public:
    beythreeeyes() : CharacterBuy(keys::threeeyes, "threeeyes", 15000, AfterBuy::RemoveIndicator) {}
};

}  // namespace shop
