#pragma once
#include "platform/core/script.h"

namespace run {

// Sinks its object along its own y axis, 2 × `speed` units per game second, and stops for good
// once the object is down at y = -3.9.
class SinkingMover final : public platform::Script {
public:
    float speed = 0;

    void fields(platform::Fields& f) override { f("speed", speed); }
    void update() override;
};

}  // namespace run
