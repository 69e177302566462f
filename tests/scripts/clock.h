#pragma once
#include "platform/core/script.h"

namespace testkit {

// Writes the clocks as this frame's update sees them: "clock.time", "clock.dt",
// "clock.unscaledTime", "clock.unscaledDt" (floats) and "clock.frame" (the frame count).
class clock final : public platform::Script {
public:
    void update() override;
};

}  // namespace testkit
