/*
 * Applies the steering slider's value to `cul` as its heading; `fields` exposes the handler under
 * the name level events call.
 */
#include "run/steering/slider.h"

#include "platform/core/script_registry.h"

namespace run {

void slider::fields(platform::Fields& f) {
    f("cul", cul);
    f.method("Slider_Changed2", [this](float v) { Slider_Changed2(v); });
}

void slider::Slider_Changed2(float newValue2) {
    // Sets the rotation outright, so repeated values do not add up.
    cul->transform().setLocalEulerAngles({0, newValue2, 0});
}

}  // namespace run

DRIFT_SCRIPT(run, slider);
