#pragma once
// The page of the bird (character 5): its buy group until "bird" is 1, then its play button.
#include "shop/characters/character_display.h"
#include "state/keys.h"

namespace shop {

class setactivebird final : public CharacterDisplay {
public:
    setactivebird() : CharacterDisplay(keys::bird, "bird") {}
};

}  // namespace shop
