/*
 * Turns the object against the sideways drag and stores the drag's direction.
 */
#include "run/steering/drag_turn.h"

#include <cstdlib>

#include "platform/core/input.h"
#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace run {

void DragTurn::onDrag() {
    const float x = input().axis("Mouse X");
    // The conversions cancel out: a drag of 3 gives 3 * 20 / 6 = 10, a turn of -10 degrees.
    const float radians = x * degreesPerDrag * platform::kDegToRad / 6;
    transform().rotate({0, 1, 0}, -radians * platform::kRadToDeg, platform::Space::World);
    if (radians < 0) dragWay = std::abs(dragWay);
    if (radians > 0) dragWay = -std::abs(dragWay);
    prefs().setInt(keys::b, dragWay);
}

}  // namespace run

DRIFT_SCRIPT_AS(run, DragTurn, "Rotate2");
