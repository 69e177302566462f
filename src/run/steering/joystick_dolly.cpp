/*
 * Sums the joystick's vertical value frame by frame and derives z from that sum.
 */
#include "run/steering/joystick_dolly.h"

#include "platform/core/script_registry.h"
#include "run/steering/joystick_input.h"

namespace run {
namespace {

constexpr float kZScale = 4000;
constexpr float kZOffset = 4;

}  // namespace

void JoystickDolly::update() {
    travelZ += joystickValues(joystick).y * speed;
    const platform::Vec3 own = transform().position();
    // A centred stick holds the position; a sum of 0 means z = 4.
    transform().setPosition({own.x, own.y, travelZ / kZScale + kZOffset});
}

}  // namespace run

DRIFT_SCRIPT_AS(run, JoystickDolly, "LookCamera");
