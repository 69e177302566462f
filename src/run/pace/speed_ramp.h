#pragma once
#include "platform/core/script.h"

namespace run {

// Makes the whole game run faster and faster during a run: every frame the time scale grows by
// the timer (its level-set start plus the game time since) / 800000. While the game stands
// still (time scale 0) it adds nothing.
class SpeedRamp final : public platform::Script {
public:
    float timerStart = 0;

    void fields(platform::Fields& f) override { f("delayTimer", timerStart); }
    void start() override;
    void update() override;

private:
    float timer = 0;
};

}  // namespace run
