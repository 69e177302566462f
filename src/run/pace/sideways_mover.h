#pragma once
#include "platform/core/script.h"

namespace run {

// Moves its object along its own x axis, 4 × `speed` units per game second.
class SidewaysMover final : public platform::Script {
public:
    float speed = 0;

    void fields(platform::Fields& f) override { f("speed", speed); }
    void update() override;
};

}  // namespace run
