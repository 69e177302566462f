#pragma once
// Buys the golem (character 10) for 40000.
#include "shop/characters/character_buy.h"
#include "state/keys.h"

namespace shop {

class buygolem final : public CharacterBuy {
public:
    buygolem() : CharacterBuy(keys::golem, "golem", 40000, AfterBuy::RemoveIndicator) {}
};

}  // namespace shop
