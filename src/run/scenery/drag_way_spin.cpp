/*
 * Spins its object about y, with the stored drag value setting the direction.
 */
#include "run/scenery/drag_way_spin.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace run {
namespace {

constexpr float kDegreesPerSecond = 50;

}  // namespace

void DragWaySpin::update() {
    dragWay = prefs().getInt(keys::b, dragWay);
    // The sign of dragWay picks the direction: -1 over 0.1 s turns -5 degrees, and 0 gives no
    // turn.
    transform().rotate({0, time().deltaTime * static_cast<float>(dragWay) * kDegreesPerSecond, 0});
}

}  // namespace run

DRIFT_SCRIPT_AS(run, DragWaySpin, "rotation2");
