#pragma once
// The page of the skeleton (character 8): its buy group until "skeleton" is 1, then its play
// button.
#include "shop/characters/character_display.h"
#include "state/keys.h"

namespace shop {

class setactiveskeleton final : public CharacterDisplay {
public:
    setactiveskeleton() : CharacterDisplay(keys::skeleton, "skeleton") {}
};

}  // namespace shop
