#include "run/steering/slider_steering.h"

#include "platform/core/script_registry.h"

namespace run {

void SliderSteering::fields(platform::Fields& f) {
    f("cul", cul);
    f.method("Slider_Changed2", [this](float v) { Slider_Changed2(v); });
}

void SliderSteering::Slider_Changed2(float newValue2) {
    cul->transform().setLocalEulerAngles({0, newValue2, 0});
}

}  // namespace run

DRIFT_SCRIPT_AS(run, SliderSteering, "slider");
