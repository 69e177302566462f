#pragma once
#include "platform/core/script.h"

namespace boosters {

// On the runner: takes the shield pick-ups ("shieldt"): the safe platform and the HUD timer of
// the shield's level are shown. It does not remove the pick-up.
class shielder final : public platform::Script {
public:
    platform::ObjectRef safeplatform;
    platform::ObjectRef shield10, shield15, shield25, shield40, shield60;

    void fields(platform::Fields& f) override;
    void onContact(platform::Object& other) override;

private:
    int shieldbox = 0;
    int emiss = 0;
    int shield = 0;
};

}  // namespace boosters
