#pragma once
#include "platform/core/script.h"

namespace run {

// Keeps a light level with the runner: moves its object along its own x axis, `speed` × 4 units per
// game second, or `speed` × 9.2 during a turbo flight ("fly" 1).
class LightPacer final : public platform::Script {
public:
    float speed = 0;

    void fields(platform::Fields& f) override { f("speed", speed); }
    void update() override;

private:
    int flightState = 0;
};

}  // namespace run
