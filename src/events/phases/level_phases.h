#pragma once
#include "platform/core/script.h"

namespace events {

// The level phases of a run: after 35.5 game seconds a slow-motion burst with a vibration, then
// a fast phase of 20 game seconds (time scale 1.15, its own spawner, scenery, light and view, the
// camera shaking), 20 normal seconds, and a second fast phase of 30 with another spawner and
// scenery. Talks to the rest of the run through "emiss", "shaker" and "speed".
class LevelPhases final : public platform::Script {
public:
    platform::ObjectRef shockwave, portal, firstHazards, secondHazards, calmTrail, fireTrail, halo,
        embers;
    platform::ObjectRef normalCamera, phaseCamera, firstScenery, secondScenery, normalSun, phaseSun;

    void fields(platform::Fields& f) override;
    void start() override;

private:
    platform::Sequence phases();
    void fastPhaseOn();
    void fastPhaseOff();
    void writeSpeed(float value);
    void vibrate();

    float speed = 0;
    int shakeState = 0;
    int effectFlag = 0;
};

}  // namespace events
