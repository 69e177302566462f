#pragma once
// The page of the penguin (character 9): its buy group until "penguin" is 1, then its play button.
#include "shop/characters/character_display.h"
#include "state/keys.h"

namespace shop {

class setactivepenguin final : public CharacterDisplay {
public:
    setactivepenguin() : CharacterDisplay(keys::penguin, "penguin") {}
};

}  // namespace shop
