/*
 * Turns `runner` to the slider's value. The level still knows them as `cul` and `Slider_Changed2`,
 * the names bound in `fields`.
 */
#include "run/steering/slider_steering.h"

#include "platform/core/script_registry.h"

namespace run {

void SliderSteering::fields(platform::Fields& f) {
    f("cul", runner);
    f.method("Slider_Changed2", [this](float v) { steerTo(v); });
}

void SliderSteering::steerTo(float heading) {
    runner->transform().setLocalEulerAngles({0, heading, 0});
}

}  // namespace run

// Levels place this class under the name "slider".
DRIFT_SCRIPT_AS(run, SliderSteering, "slider");
