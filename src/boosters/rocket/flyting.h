#pragma once
#include "platform/core/script.h"

namespace boosters {

// On the rocket flyer: follows the flyer's position, and 18.2 game seconds after the flyer is
// first shown puts the runner back where the flyer is, the camera rig 8 above and 5 behind it at
// x 0, and hides the flyer. Only on start: one rocket flight per level.
class flyting final : public platform::Script {
public:
    platform::ObjectRef cyl, flyter, camers;

    void fields(platform::Fields& f) override {
        f("cyl", cyl);
        f("flyter", flyter);
        f("camers", camers);
    }
    void start() override { startSequence(ExampleCoroutine()); }
    void update() override;

private:
    platform::Sequence ExampleCoroutine();

    float flyX = 0, flyY = 0, flyZ = 0;
    int emiss = 0;
};

}  // namespace boosters
