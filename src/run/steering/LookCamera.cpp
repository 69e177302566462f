/*
 * Moves the object along z by the joystick's summed vertical value.
 */
#include "run/steering/LookCamera.h"

#include "platform/core/script_registry.h"
#include "run/steering/joystick_input.h"

namespace run {
namespace {

constexpr float kZScale = 4000;
constexpr float kZOffset = 4;

}  // namespace

void LookCamera::update() {
    moveZ += joystickValues(joystick).y * speed;
    const platform::Vec3 own = transform().position();
    // The sum alone decides z: 8000 gives 8000 / 4000 + 4 = 6.
    transform().setPosition({own.x, own.y, moveZ / kZScale + kZOffset});
}

}  // namespace run

DRIFT_SCRIPT(run, LookCamera);
