/*
 * Raises the time scale each frame by a share of a timer that itself runs on game time, so the
 * speed-up feeds on itself.
 */
#include "run/scoretimer.h"

#include "platform/core/script_registry.h"
#include "run/number_text.h"

namespace run {
namespace {

constexpr float kRampDivisor = 800000;

}  // namespace

void scoretimer::start() {
    timer = delayTimer;
}

void scoretimer::update() {
    timer += time().deltaTime;
    // With the timer at 80, this frame adds 0.0001.
    setTimeScale(timeScale() + timer / kRampDivisor);
    log(numberText(timeScale()));
}

}  // namespace run

DRIFT_SCRIPT(run, scoretimer);
