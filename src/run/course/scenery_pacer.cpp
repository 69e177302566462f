#include "run/course/scenery_pacer.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "run/pace/flight_pace.h"
#include "state/keys.h"

namespace run {

void SceneryPacer::update() {
    pace = prefs().getFloat(keys::speedX, pace);
    flightState = prefs().getInt(keys::fly, flightState);
    // A "fly" the runner does not know stops it; the spawner waits with it.
    const float flight = paceFor(flightState).value_or(0) / kRunPace;
    transform().translate(platform::Vec3{0, 0, 4} * pace * flight * time().deltaTime);
}

}  // namespace run

DRIFT_SCRIPT_AS(run, SceneryPacer, "spawnmoving");
