#pragma once
#include "platform/core/script.h"

namespace run {

// Moves its object along z by the on-screen joystick's vertical value, accumulated frame by frame.
class JoystickDolly final : public platform::Script {
public:
    float speed = 0;
    platform::ObjectRef joystick;  // an object whose ui is a joystick

    void fields(platform::Fields& f) override {
        f("speed", speed);
        f("joystick", joystick);
    }
    void update() override;

private:
    float travelZ = 0;
};

}  // namespace run
