#pragma once
// Buys the robot (character 13) for 125000. Its page warns of too little money
// like every other page.
#include "shop/characters/character_buy.h"
#include "state/keys.h"

namespace shop {

class buyrobot final : public CharacterBuy {
public:
    buyrobot() : CharacterBuy(keys::robot, "robot", 125000, AfterBuy::RemoveIndicator) {}
};

}  // namespace shop
