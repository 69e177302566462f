/*
 * Adds the device's y acceleration to the object's x rotation on every update, so the turn
 * accumulates.
 */
#include "run/steering/tilt_pitch.h"

#include "platform/core/input.h"
#include "platform/core/script_registry.h"

namespace run {

void TiltPitch::update() {
    transform().rotate({input().acceleration().y, 0, 0});
}

}  // namespace run

DRIFT_SCRIPT_AS(run, TiltPitch, "accel");
