/*
 * Steps its object along z, scaled by frame time so that frame rate does not matter.
 */
#include "run/pace/moving.h"

#include "platform/core/script_registry.h"

namespace run {

void moving::update() {
    transform().translate(platform::Vec3{0, 0, 4} * speed * time().deltaTime);
}

}  // namespace run

DRIFT_SCRIPT(run, moving);
