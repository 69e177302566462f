/*
 * Moves along world axes whatever the object's rotation; a velocity without exactly three
 * components leaves it where it is.
 */
#include "mover.h"

#include "platform/core/script_registry.h"

namespace testkit {

void mover::update() {
    if (velocity.size() != 3) return;
    const float dt = time().deltaTime;
    transform().translate({velocity[0] * dt, velocity[1] * dt, velocity[2] * dt},
                          platform::Space::World);
}

}  // namespace testkit

DRIFT_SCRIPT(testkit, mover);
