/*
 * Places cyl from this object's own z on each drag, so successive drags do not add up.
 */
#include "run/steering/RotateToZ.h"

#include "platform/core/input.h"
#include "platform/core/script_registry.h"

namespace run {

void RotateToZ::onDrag() {
    const platform::Vec3 own = transform().position();
    cyl->transform().setPosition({own.x, own.y, own.z + input().pointerPosition().y});
}

}  // namespace run

DRIFT_SCRIPT(run, RotateToZ);
