/*
 * Sets the heading afresh from the joystick each frame, so a centred stick returns it to 0.
 */
#include "run/steering/joystick_turn.h"

#include "platform/core/script_registry.h"
#include "run/steering/joystick_input.h"

namespace run {

void JoystickTurn::update() {
    heading = joystickValues(joystick).x * speed;
    transform().setLocalEulerAngles({0, heading, 0});
}

}  // namespace run

DRIFT_SCRIPT_AS(run, JoystickTurn, "lookcamera1");
