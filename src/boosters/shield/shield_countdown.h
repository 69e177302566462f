#pragma once
#include "platform/core/script.h"

namespace boosters {

// Ends the shield: one countdown of the shield's level on start and one more every frame; the
// first to end hides the level's object (which the level makes this script's own) and the safe
// platform, so one pick-up gives one period, and writes "shieldspawner" 1 and "emiss" 0.
class ShieldCountdown final : public platform::Script {
public:
    platform::ObjectRef safePlatform;
    platform::ObjectRef shield10, shield15, shield25, shield40, shield60;

    void fields(platform::Fields& f) override;
    void start() override;
    void update() override;

private:
    platform::Sequence countdown();

    int shieldLevel = 0;
    int shieldReady = 0;
    int effectFlag = 0;
};

}  // namespace boosters
