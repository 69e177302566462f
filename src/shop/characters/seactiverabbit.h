#pragma once
// The page of the rabbit (character 4): its buy group until "rabbit" is 1, then its play button.
#include "shop/characters/character_display.h"
#include "state/keys.h"

namespace shop {

class seactiverabbit final : public CharacterDisplay {
public:
    seactiverabbit() : CharacterDisplay(keys::rabbit, "rabbit") {}
};

}  // namespace shop
