/*
 * Publishes the spawner's delay and speed through the prefs: opening values in start(), later
 * values from sequences that update() starts.
 */
#include "run/course/scenery_rhythm.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace run {
namespace {

constexpr float kOpeningDelay = 0.34f;
constexpr float kOpeningSpeed = 2.5f;
constexpr float kSwitchSeconds = 20;
constexpr float kLaterDelay = 0.85f;
constexpr float kLaterSpeed = 0.996f;

}  // namespace

void SceneryRhythm::start() {
    interval = kOpeningDelay;
    prefs().setFloat(keys::delayTimerX, interval);
    pace = kOpeningSpeed;
    prefs().setFloat(keys::speedX, pace);
}

platform::Sequence SceneryRhythm::laterRhythm() {
    // The first frame's sequence is the first past this wait; those behind it write the same
    // values again.
    co_await wait(kSwitchSeconds);
    interval = kLaterDelay;
    prefs().setFloat(keys::delayTimerX, interval);
    pace = kLaterSpeed;
    prefs().setFloat(keys::speedX, pace);
}

}  // namespace run

DRIFT_SCRIPT_AS(run, SceneryRhythm, "spanwerchanging");
