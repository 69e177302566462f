/*
 * Counts down in game time and spawns at 0. The timer starts at the full delay, so the first copy
 * comes one delay in, and it restarts only after a successful pick.
 */
#include "run/timed_spawner.h"

#include "run/spawn_pick.h"

namespace run {

void TimedSpawner::fields(platform::Fields& f) {
    f("cars", cars);
    f.requireItems("cars");
    f("delayTimer", delayTimer);
}

void TimedSpawner::update() {
    timer -= time().deltaTime;
    if (timer > 0) return;
    if (spawnPick(*this, cars, xMin, xMax, carNo)) timer = delayTimer;
}

}  // namespace run
