#pragma once
#include "platform/core/script.h"

namespace run {

// Turns its object to a heading set by the on-screen joystick's horizontal value.
class JoystickTurn final : public platform::Script {
public:
    float speed = 0;
    platform::ObjectRef joystick;  // an object whose ui is a joystick

    void fields(platform::Fields& f) override {
        f("speed", speed);
        f("joystick", joystick);
    }
    void update() override;

private:
    float heading = 1;
};

}  // namespace run
