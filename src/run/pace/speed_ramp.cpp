#include "run/pace/speed_ramp.h"

#include "platform/core/script_registry.h"
#include "run/common/number_text.h"

namespace run {
namespace {

constexpr float kRampDivisor = 800000;

}  // namespace

void SpeedRamp::start() {
    timer = timerStart;
}

void SpeedRamp::update() {
    // A game that stands still (paused, or behind the end screen) is not sped up: adding to a
    // time scale of 0 would set a paused run creeping forward.
    if (timeScale() == 0) return;
    timer += time().deltaTime;
    setTimeScale(timeScale() + timer / kRampDivisor);
    log(numberText(timeScale()));
}

}  // namespace run

DRIFT_SCRIPT_AS(run, SpeedRamp, "scoretimer");
