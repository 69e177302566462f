#pragma once
// Buys the bear (character 6) for 10000.
#include "shop/characters/character_buy.h"
#include "state/keys.h"

namespace shop {

class buybear final : public CharacterBuy {
public:
    buybear() : CharacterBuy(keys::bear, "bear", 10000, AfterBuy::RemoveIndicator) {}
};

}  // namespace shop
