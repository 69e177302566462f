/*
 * Switches the spawner from its opening rhythm to its later one by writing delay and speed to the
 * prefs, where other scripts can read them.
 */
#include "run/course/spanwerchanging.h"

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

void spanwerchanging::start() {
    delayTimerX = kOpeningDelay;
    prefs().setFloat(keys::delayTimerX, delayTimerX);
    speedX = kOpeningSpeed;
    prefs().setFloat(keys::speedX, speedX);
}

platform::Sequence spanwerchanging::ExampleCoroutine() {
    // Each frame's sequence waits separately, so the first one makes the switch and the rest
    // repeat it.
    co_await wait(kSwitchSeconds);
    delayTimerX = kLaterDelay;
    prefs().setFloat(keys::delayTimerX, delayTimerX);
    speedX = kLaterSpeed;
    prefs().setFloat(keys::speedX, speedX);
}

}  // namespace run

DRIFT_SCRIPT(run, spanwerchanging);
