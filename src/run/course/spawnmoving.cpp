#include "run/course/spawnmoving.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "run/pace/flight_pace.h"
#include "state/keys.h"

namespace run {

void spawnmoving::update() {
    speedX = prefs().getFloat(keys::speedX, speedX);
    fly = prefs().getInt(keys::fly, fly);
    // A "fly" the runner does not know stops it; the spawner waits with it.
    const float flight = paceFor(fly).value_or(0) / kRunPace;
    transform().translate(platform::Vec3{0, 0, 4} * speedX * flight * time().deltaTime);
}

}  // namespace run

DRIFT_SCRIPT(run, spawnmoving);
