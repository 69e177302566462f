#pragma once
#include "platform/core/script.h"

namespace run {

// The "drag to steer" hint of a run: it goes once the player has steered for a moment (the
// steering slider held away from straight ahead for `seconds` of game time in all), so it helps a
// new player and then leaves the screen to the run. It also goes for good once `runner` is
// hidden, in a flight that steers itself (a rocket): a player who flew one needs no hint.
class SteerHint final : public platform::Script {
public:
    platform::ObjectRef slider;
    platform::ObjectRef runner;
    float seconds = 1.5f;

    void fields(platform::Fields& f) override {
        f("slider", slider);
        f("runner", runner);
        f("seconds", seconds);
    }
    void update() override;

private:
    float steeredSeconds = 0;
};

}  // namespace run
