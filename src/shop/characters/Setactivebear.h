#pragma once
// The page of the bear (character 6): its buy group until "bear" is 1, then its play button.
#include "shop/characters/character_display.h"
#include "state/keys.h"

namespace shop {

class Setactivebear final : public CharacterDisplay {
public:
    Setactivebear() : CharacterDisplay(keys::bear, "bear") {}
};

}  // namespace shop
