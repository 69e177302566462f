/*
 * Runs a countdown that calls spawnPick with x limits -3 and 3.
 */
#include "run/Spawner2.h"

#include "platform/core/script_registry.h"
#include "run/spawn_pick.h"

namespace run {
namespace {

constexpr float kMinX = -3;
constexpr float kMaxX = 3;

}  // namespace

void Spawner2::fields(platform::Fields& f) {
    f("cars", cars);
    f.requireItems("cars");
    f("delayTimer", delayTimer);
}

void Spawner2::update() {
    timer -= time().deltaTime;
    if (timer > 0) return;
    // Setting the timer afresh drops any overshoot, so intervals stretch to whole frames.
    if (spawnPick(*this, cars, kMinX, kMaxX, carNo)) timer = delayTimer;
}

}  // namespace run

DRIFT_SCRIPT(run, Spawner2);
