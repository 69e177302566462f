/*
 * Lowers its object each frame until it reaches a floor height.
 */
#include "run/pace/sinking_mover.h"

#include "platform/core/script_registry.h"

namespace run {
namespace {

constexpr float kFloorY = -3.9f;

}  // namespace

void SinkingMover::update() {
    transform().translate(platform::Vec3{0, -2, 0} * speed * time().deltaTime);
    // Tested after the step, so a long frame can leave the object below the floor height.
    if (transform().position().y <= kFloorY) speed = 0;
}

}  // namespace run

DRIFT_SCRIPT_AS(run, SinkingMover, "moving1");
