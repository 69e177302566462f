/*
 * Sets the object's heading from the joystick's horizontal value each frame, without accumulating
 * it.
 */
#include "run/steering/lookcamera1.h"

#include "platform/core/script_registry.h"
#include "run/steering/joystick_input.h"

namespace run {

void lookcamera1::update() {
    rotY = joystickValues(joystick).x * speed;
    transform().setLocalEulerAngles({0, rotY, 0});
}

}  // namespace run

DRIFT_SCRIPT(run, lookcamera1);
