/*
 * Counts down by game time and calls spawnPick at zero, with the interval read from the prefs each
 * frame.
 */
#include "run/course/spawnspawning.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "run/common/number_text.h"
#include "run/course/spawn_pick.h"
#include "state/keys.h"

namespace run {
namespace {

constexpr float kMinX = 2;
constexpr float kMaxX = 5;

}  // namespace

void spawnspawning::fields(platform::Fields& f) {
    f("cars", cars);
    f.requireItems("cars");
}

void spawnspawning::update() {
    delayTimerX = prefs().getFloat(keys::delayTimerX, delayTimerX);
    timer -= time().deltaTime;
    if (timer > 0) return;
    if (!spawnPick(*this, cars, kMinX, kMaxX, carNo)) return;
    // Reached after a successful spawn; a failed pick leaves the timer at or below zero.
    timer = delayTimerX;
    log("aaaaaaaaaaaaaa" + numberText(delayTimerX));
}

}  // namespace run

DRIFT_SCRIPT(run, spawnspawning);
