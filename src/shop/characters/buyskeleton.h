#pragma once
// Buys the skeleton (character 8) for 18000.
#include "shop/characters/character_buy.h"
#include "state/keys.h"

namespace shop {

class buyskeleton final : public CharacterBuy {
public:
    buyskeleton() : CharacterBuy(keys::skeleton, "skeleton", 18000, AfterBuy::RemoveIndicator) {}
};

}  // namespace shop
