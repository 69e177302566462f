#pragma once
#include "platform/core/script.h"

namespace boosters {

// The level phases of a run: after 35.5 game seconds a slow-motion burst with a vibration, then
// a fast phase of 20 game seconds (time scale 1.15, its own spawner, scenery, light and view, the
// camera shaking), 20 normal seconds, and a second fast phase of 30 with another spawner and
// scenery. Talks to the rest of the run through "emiss", "shaker" and "speed".
class expl final : public platform::Script {
public:
    platform::ObjectRef par1, par2, spawner, spawner2, per1, per2, par3, par4;
    platform::ObjectRef cam1, cam2, level1, level2, light1, light2;

    void fields(platform::Fields& f) override;
    void start() override;

private:
    platform::Sequence ExampleCoroutine();
    void fastPhaseOn();
    void fastPhaseOff();
    void writeSpeed(float value);
    void vibrate();

    float speed = 0;
    int shaker = 0;
    int emiss = 0;
};

}  // namespace boosters
