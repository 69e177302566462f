#include "run/scoretimer.h"

#include <string>

#include "platform/core/script_registry.h"

namespace run {
namespace {

constexpr float kRampDivisor = 800000;

}  // namespace

void scoretimer::start() {
    timer = delayTimer;
}

void scoretimer::update() {
    timer += time().deltaTime;
    setTimeScale(timeScale() + timer / kRampDivisor);
    log(std::to_string(timeScale()));
}

}  // namespace run

DRIFT_SCRIPT(run, scoretimer);
