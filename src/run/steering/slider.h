#pragma once
#include "platform/core/script.h"

namespace run {

// Steering: the level binds the steering slider's value-changed event to `Slider_Changed2`,
// whose value becomes the runner's heading in degrees.
class slider final : public platform::Script {
public:
    platform::ObjectRef cul;

    void fields(platform::Fields& f) override;
    void Slider_Changed2(float newValue2);
};

}  // namespace run
