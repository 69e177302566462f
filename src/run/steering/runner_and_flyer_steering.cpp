#include "run/steering/runner_and_flyer_steering.h"

#include "platform/core/input.h"
#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "run/common/number_text.h"
#include "state/keys.h"

namespace run {
namespace {

constexpr float kTiltTurn = 15;  // degrees of `cube` heading per unit of tilt

}  // namespace

void RunnerAndFlyerSteering::fields(platform::Fields& f) {
    f("cube", tiltedBody);
    f("cul", runner);
    f("flytt", flyer);
    f.method("Slider_Changed2", [this](float v) { steerTo(v); });
}

void RunnerAndFlyerSteering::update() {
    steeringMode = prefs().getInt(keys::uprav, steeringMode);
    if (!tiltSteering()) return;
    // A distance per frame, as the tilt is read per frame.
    const float tilt = input().acceleration().x;
    transform().translate({tilt, 0, 0});
    tiltedBody->transform().setLocalEulerAngles({0, tilt * kTiltTurn, 0});
}

void RunnerAndFlyerSteering::onPointerDown() {
    pointerY = input().axis("Mouse Y");
    log(numberText(pointerY));
}

void RunnerAndFlyerSteering::steerTo(float heading) {
    // In tilt steering the tilt owns the runner's heading; the flyer still follows the slider.
    if (!tiltSteering()) runner->transform().setLocalEulerAngles({0, heading, 0});
    flyer->transform().setLocalEulerAngles({0, heading, 0});
}

}  // namespace run

DRIFT_SCRIPT_AS(run, RunnerAndFlyerSteering, "Rotate");
