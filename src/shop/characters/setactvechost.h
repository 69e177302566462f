#pragma once
// The page of the chest (character 11): its buy group until "chest" is 1, then its play button.
#include "shop/characters/character_display.h"
#include "state/keys.h"

namespace shop {

class setactvechost final : public CharacterDisplay {
public:
    setactvechost() : CharacterDisplay(keys::chest, "chest") {}
};

}  // namespace shop
