#pragma once
#include "platform/core/script.h"

namespace run {

// Moves its object forward along its own z axis, 4 × `speed` units per game second.
class ForwardMover final : public platform::Script {
public:
    float speed = 0;

    void fields(platform::Fields& f) override { f("speed", speed); }
    void update() override;
};

}  // namespace run
