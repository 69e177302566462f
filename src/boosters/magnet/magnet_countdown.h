#pragma once
#include <vector>

#include "platform/core/script.h"

namespace boosters {

// Ends the magnet: one countdown of the magnet's level on start and one more every frame. The
// level puts it on an object that the first countdown to end switches off, which ends the rest,
// so one pick-up gives one period. At the end the narrow coin collector is back, the level's
// object is hidden and "emiss" and "magnitspawner" are 0.
class MagnetCountdown final : public platform::Script {
public:
    platform::ObjectRef narrowCollector, wideCollector;
    std::vector<platform::ObjectRef> magnetTimers;  // the HUD timers of levels 0 to 4

    void fields(platform::Fields& f) override;
    void start() override { startSequence(countdown()); }
    void update() override { startSequence(countdown()); }

private:
    platform::Sequence countdown();

    int magnetLevel = 0;
    int effectFlag = 0;
    int magnetPending = 0;
};

}  // namespace boosters
