/*
 * Counts a timer down by frame time and calls spawnPick when it runs out.
 */
#include "run/Spawner.h"

#include "platform/core/script_registry.h"
#include "run/spawn_pick.h"

namespace run {
namespace {

constexpr float kMinX = 2;
constexpr float kMaxX = 5;

}  // namespace

void Spawner::fields(platform::Fields& f) {
    f("cars", cars);
    f.requireItems("cars");
    f("delayTimer", delayTimer);
}

void Spawner::update() {
    timer -= time().deltaTime;
    if (timer > 0) return;
    // On false the timer stays spent, so the next update tries again.
    if (spawnPick(*this, cars, kMinX, kMaxX, carNo)) timer = delayTimer;
}

}  // namespace run

DRIFT_SCRIPT(run, Spawner);
