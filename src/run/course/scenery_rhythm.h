#pragma once
#include "platform/core/script.h"

namespace run {

// Sets the moving spawner's rhythm: fast and dense for the first 20 s of the level ("speedX" 2.5,
// "delayTimerX" 0.34), then slower and sparser (0.996, 0.85), written again every frame after.
class SceneryRhythm final : public platform::Script {
public:
    void start() override;
    void update() override { startSequence(laterRhythm()); }

private:
    // Waits 20 s, then sets the later rhythm. One starts every frame.
    platform::Sequence laterRhythm();

    float pace = 0;
    float interval = 0;
};

}  // namespace run
