#pragma once
// Buys the rabbit (character 4) for 3000.
#include "shop/characters/character_buy.h"
#include "state/keys.h"

namespace shop {

class buyrabbit final : public CharacterBuy {
public:
    buyrabbit() : CharacterBuy(keys::rabbit, "rabbit", 3000, AfterBuy::RemoveIndicator) {}
};

}  // namespace shop
