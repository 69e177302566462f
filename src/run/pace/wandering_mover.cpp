/*
 * Pushes its object back along z by a random step: 1.5 to 3 units for a 0.5 s frame.
 */
#include "run/pace/wandering_mover.h"

#include "platform/core/random.h"
#include "platform/core/script_registry.h"

namespace run {

void WanderingMover::update() {
    speed = random().range(0.75f, 1.5f);
    transform().translate(platform::Vec3{0, 0, -4} * speed * time().deltaTime);
}

}  // namespace run

DRIFT_SCRIPT_AS(run, WanderingMover, "moving3");
