/*
 * Runs a countdown that ends in a spawnPick call, taking its interval from the prefs in every
 * update.
 */
#include "run/course/scenery_spawner.h"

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

void ScenerySpawner::fields(platform::Fields& f) {
    f("cars", templates);
    f.requireItems("cars");
}

void ScenerySpawner::update() {
    interval = prefs().getFloat(keys::delayTimerX, interval);
    timer -= time().deltaTime;
    if (timer > 0) return;
    if (!spawnPick(*this, templates, kMinX, kMaxX, lastPick)) return;
    // Restarts from the full interval and drops the overshoot: a timer at -0.01 becomes 0.34, not
    // 0.33.
    timer = interval;
    log("aaaaaaaaaaaaaa" + numberText(interval));
}

}  // namespace run

DRIFT_SCRIPT_AS(run, ScenerySpawner, "spawnspawning");
