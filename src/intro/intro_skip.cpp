/*
 * Checks the back key in `update`; a press only resets the time scale and loads no level.
 */
#include "intro/intro_skip.h"

#include "platform/core/input.h"
#include "platform/core/script_registry.h"

namespace intro {

void IntroSkip::update() {
    if (input().backPressed()) setTimeScale(1);
}

}  // namespace intro

DRIFT_SCRIPT_AS(intro, IntroSkip, "leaveintro");
