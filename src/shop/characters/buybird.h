#pragma once
// Buys the bird (character 5) for 5000.
#include "shop/characters/character_buy.h"
#include "state/keys.h"

namespace shop {

class buybird final : public CharacterBuy {
public:
    buybird() : CharacterBuy(keys::bird, "bird", 5000, AfterBuy::RemoveIndicator) {}
};

}  // namespace shop
