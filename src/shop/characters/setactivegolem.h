#pragma once
// The page of the golem (character 10): its buy group until "golem" is 1, then its play button.
#include "shop/characters/character_display.h"
#include "state/keys.h"

namespace shop {

class setactivegolem final : public CharacterDisplay {
public:
    setactivegolem() : CharacterDisplay(keys::golem, "golem") {}
};

}  // namespace shop
