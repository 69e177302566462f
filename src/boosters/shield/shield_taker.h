#pragma once
#include "platform/core/script.h"

namespace boosters {

// On the runner: takes the shield pick-ups ("shieldt"): the safe platform and the HUD timer of
// the shield's level are shown. It does not remove the pick-up.
class ShieldTaker final : public platform::Script {
public:
    platform::ObjectRef safePlatform;
    platform::ObjectRef shield10, shield15, shield25, shield40, shield60;

    void fields(platform::Fields& f) override;
    void onContact(platform::Object& other) override;

private:
    int shieldOn = 0;
    int effectFlag = 0;
    int shieldLevel = 0;
};

}  // namespace boosters
