/*
 * Moves its object along x at the pace that the stored flight state selects.
 */
#include "run/pace/light_pacer.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "run/pace/flight_pace.h"
#include "state/keys.h"

namespace run {

void LightPacer::update() {
    flightState = prefs().getInt(keys::fly, flightState);
    const auto pace = paceFor(flightState);
    // An unknown state yields an empty optional, which must not be dereferenced below.
    if (!pace) return;
    transform().translate(platform::Vec3{*pace, 0, 0} * speed * time().deltaTime);
}

}  // namespace run

DRIFT_SCRIPT_AS(run, LightPacer, "movinglight");
