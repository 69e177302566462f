#pragma once
#include "platform/core/script.h"

namespace testkit {

// Draws from the engine's random numbers once, on start: "dice.roll" (an int) and "dice.unit"
// (a float in [0, 1]), so that a scenario's seed can be seen at work.
class dice final : public platform::Script {
public:
    void start() override;
};

}  // namespace testkit
