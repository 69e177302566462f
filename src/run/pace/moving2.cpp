/*
 * Steps its object along x; speed 0.5 over one second gives 2 units.
 */
#include "run/pace/moving2.h"

#include "platform/core/script_registry.h"

namespace run {

void moving2::update() {
    transform().translate(platform::Vec3{4, 0, 0} * speed * time().deltaTime);
}

}  // namespace run

DRIFT_SCRIPT(run, moving2);
