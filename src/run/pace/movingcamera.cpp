/*
 * Advances its object along z at the pace chosen by the stored flight state, then holds it near
 * the centre line while in flight.
 */
#include "run/pace/movingcamera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "run/pace/flight_pace.h"
#include "state/keys.h"

namespace run {

void movingcamera::update() {
    fly = prefs().getInt(keys::fly, fly);
    const auto pace = paceFor(fly);
    if (!pace) return;
    transform().translate(platform::Vec3{0, 0, *pace} * speed * time().deltaTime);
    // Runs after the move, so this frame's drift is corrected too: with an edge of 3, x = -5
    // becomes -3.
    if (fly == 1 && flightEdge > 0) {
        platform::Vec3 at = transform().position();
        if (std::abs(at.x) <= flightEdge) return;
        at.x = std::clamp(at.x, -flightEdge, flightEdge);
        transform().setPosition(at);
    }
}

}  // namespace run

DRIFT_SCRIPT(run, movingcamera);
