/*
 * Turns the object by dragging and stores the drag's direction as the sign of b.
 */
#include "run/steering/Rotate2.h"

#include <cstdlib>

#include "platform/core/input.h"
#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace run {

void Rotate2::onDrag() {
    const float x = input().axis("Mouse X");
    const float radians = x * speed * platform::kDegToRad / 6;
    transform().rotate({0, 1, 0}, -radians * platform::kRadToDeg, platform::Space::World);
    // With no sideways motion neither test holds, so b keeps its last sign.
    if (radians < 0) b = std::abs(b);
    if (radians > 0) b = -std::abs(b);
    prefs().setInt(keys::b, b);
}

}  // namespace run

DRIFT_SCRIPT(run, Rotate2);
