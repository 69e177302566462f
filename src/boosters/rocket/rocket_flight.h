#pragma once
#include "platform/core/script.h"

namespace boosters {

// On the rocket flyer: follows the flyer's position, and 18.2 game seconds after the flyer is
// first shown puts the runner back where the flyer is, the camera rig 8 above and 5 behind it at
// x 0, and hides the flyer. Only on start: one rocket flight per level.
class RocketFlight final : public platform::Script {
public:
    platform::ObjectRef runnerRig, rocketFlyer, cameraRig;

    void fields(platform::Fields& f) override {
        f("cyl", runnerRig);
        f("flyter", rocketFlyer);
        f("camers", cameraRig);
    }
    void start() override { startSequence(landLater()); }
    void update() override;

private:
    platform::Sequence landLater();

    float rocketX = 0, rocketY = 0, rocketZ = 0;
    int effectFlag = 0;
};

}  // namespace boosters
