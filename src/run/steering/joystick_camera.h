#pragma once
#include "platform/core/script.h"

namespace run {

enum class JoystickLook { Dolly, Turn };

// A view worked by the on-screen joystick (`joystick`, an object whose ui is a joystick; a
// missing one reads as centred), `speed` per unit of the stick. One script, two ways: the dolly
// (`LookCamera`) moves its object along z by the vertical value, accumulated frame by frame; the
// turn (`lookcamera1`) sets its heading from the horizontal value.
template <JoystickLook look>
class JoystickCamera final : public platform::Script {
public:
    float speed = 0;
    platform::ObjectRef joystick;

    void fields(platform::Fields& f) override {
        f("speed", speed);
        f("joystick", joystick);
    }
    void update() override;

private:
    float travelZ = 0;  // the dolly's, accumulated
};

using JoystickDolly = JoystickCamera<JoystickLook::Dolly>;
using JoystickTurn = JoystickCamera<JoystickLook::Turn>;
extern template class JoystickCamera<JoystickLook::Dolly>;
extern template class JoystickCamera<JoystickLook::Turn>;

}  // namespace run
