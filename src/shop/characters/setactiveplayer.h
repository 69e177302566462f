#pragma once
// The page of the smile (character 2): its buy group until "smile" is 1, then its play button.
#include "shop/characters/character_display.h"
#include "state/keys.h"

namespace shop {

class setactiveplayer final : public CharacterDisplay {
public:
    setactiveplayer() : CharacterDisplay(keys::smile, "smile") {}
};

}  // namespace shop
