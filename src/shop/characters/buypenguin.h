#pragma once
// Buys the penguin (character 9) for 30000.
#include "shop/characters/character_buy.h"
#include "state/keys.h"

namespace shop {

class buypenguin final : public CharacterBuy {
public:
    buypenguin() : CharacterBuy(keys::penguin, "penguin", 30000, AfterBuy::RemoveIndicator) {}
};

}  // namespace shop
