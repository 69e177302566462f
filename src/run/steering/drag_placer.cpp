/*
 * Places the target from this object's own position on each drag, so offsets from earlier drags do
 * not accumulate.
 */
#include "run/steering/drag_placer.h"

#include "platform/core/input.h"
#include "platform/core/script_registry.h"

namespace run {

void DragPlacer::onDrag() {
    const platform::Vec3 own = transform().position();
    target->transform().setPosition({own.x, own.y, own.z + input().pointerPosition().y});
}

}  // namespace run

DRIFT_SCRIPT_AS(run, DragPlacer, "RotateToZ");
