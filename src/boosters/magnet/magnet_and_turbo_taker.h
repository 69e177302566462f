#pragma once
#include <vector>

#include "platform/core/script.h"

namespace boosters {

// On the runner: takes the magnet pick-ups ("magniter": the wide coin collector and the HUD
// timer of the magnet's level) and the turbo pick-ups ("flytt": the flyer takes the runner's
// place), and records the runner's x and z every frame in "lineX" and "lineZ".
class MagnetAndTurboTaker final : public platform::Script {
public:
    platform::ObjectRef runner, flyer, narrowCollector, wideCollector;
    std::vector<platform::ObjectRef> magnetTimers;  // the HUD timers of levels 0 to 4
    platform::ObjectRef turbo10, turbo15, turbo25, turbo40, turbo60;

    void fields(platform::Fields& f) override;
    void start() override;
    void update() override;
    void onContact(platform::Object& other) override;

private:
    void takeMagnet(platform::Object& pickup);
    void takeTurbo();
    void raiseEffect();

    int flightState = 0;
    int effectFlag = 0;
    int shakeState = 0;
    int magnetLevel = 0;
    float lineX = 0, lineZ = 0;
    int turboLevel = 0;
};

}  // namespace boosters
