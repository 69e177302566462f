/*
 * Steps its object along x by frame time: speed 2 over 0.25 s gives 2 units.
 */
#include "run/pace/sideways_mover.h"

#include "platform/core/script_registry.h"

namespace run {

void SidewaysMover::update() {
    transform().translate(platform::Vec3{4, 0, 0} * speed * time().deltaTime);
}

}  // namespace run

DRIFT_SCRIPT_AS(run, SidewaysMover, "moving2");
