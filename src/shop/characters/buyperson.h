#pragma once
// Buys the smile (character 2) for 1000.
#include "shop/characters/character_buy.h"
#include "state/keys.h"

namespace shop {

class buyperson final : public CharacterBuy {
public:
    buyperson() : CharacterBuy(keys::smile, "smile", 1000, AfterBuy::RemoveIndicator) {}
};

}  // namespace shop
