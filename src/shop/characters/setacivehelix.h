#pragma once
// The page of the helix (character 3): its buy group until "helix" is 1, then its play button.
#include "shop/characters/character_display.h"
#include "state/keys.h"

namespace shop {

class setacivehelix final : public CharacterDisplay {
public:
    setacivehelix() : CharacterDisplay(keys::helix, "helix") {}
};

}  // namespace shop
