#include "run/scenery/drag_way_spin.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace run {
namespace {

constexpr float kDegreesPerSecond = 50;

}  // namespace

void DragWaySpin::update() {
    b = prefs().getInt(keys::b, b);
    transform().rotate({0, time().deltaTime * static_cast<float>(b) * kDegreesPerSecond, 0});
}

}  // namespace run

DRIFT_SCRIPT_AS(run, DragWaySpin, "rotation2");
