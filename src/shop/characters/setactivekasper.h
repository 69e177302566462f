#pragma once
// The page of Kasper the ghost (character 12): its buy group until "kasper" is 1, then its play
// button.
#include "shop/characters/character_display.h"
#include "state/keys.h"

namespace shop {

class setactivekasper final : public CharacterDisplay {
public:
    setactivekasper() : CharacterDisplay(keys::kasper, "kasper") {}
};

}  // namespace shop
