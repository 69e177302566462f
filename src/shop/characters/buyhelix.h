#pragma once
// Buys the helix (character 3) for 500.
#include "shop/characters/character_buy.h"
#include "state/keys.h"

namespace shop {

class buyhelix final : public CharacterBuy {
public:
    buyhelix() : CharacterBuy(keys::helix, "helix", 500, AfterBuy::RemoveIndicator) {}
};

}  // namespace shop
