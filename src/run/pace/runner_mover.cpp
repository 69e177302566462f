/*
 * Carries its object along z at the pace for the stored flight state, and in flight limits how far
 * its x may stray.
 */
#include "run/pace/runner_mover.h"

#include <algorithm>
#include <cmath>

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "run/pace/flight_pace.h"
#include "state/keys.h"

namespace run {

void RunnerMover::update() {
    flightState = prefs().getInt(keys::fly, flightState);
    const auto pace = paceFor(flightState);
    if (!pace) return;
    transform().translate(platform::Vec3{0, 0, *pace} * speed * time().deltaTime);
    // The limit follows the step, so a sideways heading cannot end a frame outside it. With an
    // edge of 3, x = 5 is put back to 3.
    if (flightState == 1 && flightEdge > 0) {
        platform::Vec3 at = transform().position();
        if (std::abs(at.x) <= flightEdge) return;
        at.x = std::clamp(at.x, -flightEdge, flightEdge);
        transform().setPosition(at);
    }
}

}  // namespace run

DRIFT_SCRIPT_AS(run, RunnerMover, "movingcamera");
