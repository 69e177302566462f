#include "run/steering/Rotate.h"

#include "platform/core/input.h"
#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "run/common/number_text.h"
#include "state/keys.h"

namespace run {
namespace {

constexpr float kTiltTurn = 15;  // degrees of `cube` heading per unit of tilt

}  // namespace

void Rotate::fields(platform::Fields& f) {
    f("cube", cube);
    f("cul", cul);
    f("flytt", flytt);
    f.method("Slider_Changed2", [this](float v) { Slider_Changed2(v); });
}

void Rotate::update() {
    uprav = prefs().getInt(keys::uprav, uprav);
    if (!tiltSteering()) return;
    // A distance per frame, as the tilt is read per frame.
    const float tilt = input().acceleration().x;
    transform().translate({tilt, 0, 0});
    cube->transform().setLocalEulerAngles({0, tilt * kTiltTurn, 0});
}

void Rotate::onPointerDown() {
    mouseY = input().axis("Mouse Y");
    log(numberText(mouseY));
}

void Rotate::Slider_Changed2(float newValue2) {
    // In tilt steering the tilt owns the runner's heading; the flyer still follows the slider.
    if (!tiltSteering()) cul->transform().setLocalEulerAngles({0, newValue2, 0});
    flytt->transform().setLocalEulerAngles({0, newValue2, 0});
}

}  // namespace run

DRIFT_SCRIPT(run, Rotate);
