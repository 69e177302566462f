/*
 * Steps its object along z by frame time: speed 2 over 0.5 s gives 4 units.
 */
#include "run/pace/forward_mover.h"

#include "platform/core/script_registry.h"

namespace run {

void ForwardMover::update() {
    transform().translate(platform::Vec3{0, 0, 4} * speed * time().deltaTime);
}

}  // namespace run

DRIFT_SCRIPT_AS(run, ForwardMover, "moving");
