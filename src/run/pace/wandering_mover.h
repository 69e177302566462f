#pragma once
#include "platform/core/script.h"

namespace run {

// Moves its object backwards along its own z axis at a pace drawn anew every frame, so that it
// wanders: 4 × [0.75, 1.5] units per game second.
class WanderingMover final : public platform::Script {
public:
    void update() override;

private:
    float speed = 0;
};

}  // namespace run
