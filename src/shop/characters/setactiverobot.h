#pragma once
// The page of the robot (character 13): its buy group until "robot" is 1, then its play button.
#include "shop/characters/character_display.h"
#include "state/keys.h"

namespace shop {

class setactiverobot final : public CharacterDisplay {
public:
    setactiverobot() : CharacterDisplay(keys::robot, "robot") {}
};

}  // namespace shop
