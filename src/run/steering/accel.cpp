/*
 * Turns the object about x each frame by the device's y acceleration.
 */
#include "run/steering/accel.h"

#include "platform/core/input.h"
#include "platform/core/script_registry.h"

namespace run {

void accel::update() {
    transform().rotate({input().acceleration().y, 0, 0});
}

}  // namespace run

DRIFT_SCRIPT(run, accel);
