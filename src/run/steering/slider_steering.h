#pragma once
#include "platform/core/script.h"

namespace run {

// Steering: the level binds the steering slider's value-changed event to `Slider_Changed2`,
// whose value becomes the runner's heading in degrees.
class SliderSteering final : public platform::Script {
public:
    platform::ObjectRef runner;

    void fields(platform::Fields& f) override;
    void steerTo(float heading);
};

}  // namespace run
