/*
 * Steps forward at the speed that spanwerchanging stores: 10 units per game second at 2.5, 3.984
 * at 0.996.
 */
#include "run/spawnmoving.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace run {

void spawnmoving::update() {
    speedX = prefs().getFloat(keys::speedX, speedX);
    transform().translate(platform::Vec3{0, 0, 4} * speedX * time().deltaTime);
}

}  // namespace run

DRIFT_SCRIPT(run, spawnmoving);
