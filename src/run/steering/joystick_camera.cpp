/*
 * Works a view from the joystick in one of two ways, chosen at compile time and registered as two
 * scripts.
 */
#include "run/steering/joystick_camera.h"

#include "platform/core/script_registry.h"
#include "run/steering/joystick_input.h"

namespace run {
namespace {

constexpr float kZScale = 4000;
constexpr float kZOffset = 4;

}  // namespace

template <JoystickLook look>
void JoystickCamera<look>::update() {
    const platform::Vec2 stick = joystickValues(joystick);
    if constexpr (look == JoystickLook::Dolly) {
        travelZ += stick.y * speed;
        const platform::Vec3 own = transform().position();
        transform().setPosition({own.x, own.y, travelZ / kZScale + kZOffset});
    } else {
        // The heading is set, not added to, so a centred stick brings it back to 0.
        transform().setLocalEulerAngles({0, stick.x * speed, 0});
    }
}

// The header declares these instantiations extern, so they have to be defined here.
template class JoystickCamera<JoystickLook::Dolly>;
template class JoystickCamera<JoystickLook::Turn>;

}  // namespace run

DRIFT_SCRIPT_AS(run, JoystickDolly, "LookCamera");
DRIFT_SCRIPT_AS(run, JoystickTurn, "lookcamera1");
