#pragma once
#include "platform/core/script.h"

namespace intro {

// On the intro's skip button: leaving the intro early, by the button or the back key, sets the
// time scale back to 1, so that a skip in one of the scene's slow-motion moments does not carry
// the slow motion into the run (or the menu).
class IntroSkip final : public platform::Script {
public:
    void onClick() override { setTimeScale(1); }
    void update() override;
};

}  // namespace intro
