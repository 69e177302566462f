/*
 * Moves its object along x at the pace the stored flight state gives.
 */
#include "run/pace/movinglight.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "run/pace/flight_pace.h"
#include "state/keys.h"

namespace run {

void movinglight::update() {
    fly = prefs().getInt(keys::fly, fly);
    const auto pace = paceFor(fly);
    // With no pace for the state, the object stays put for this frame.
    if (!pace) return;
    transform().translate(platform::Vec3{*pace, 0, 0} * speed * time().deltaTime);
}

}  // namespace run

DRIFT_SCRIPT(run, movinglight);
