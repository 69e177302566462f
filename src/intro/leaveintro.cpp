/*
 * Puts the time scale back to 1 when `update` sees the back key.
 */
#include "intro/leaveintro.h"

#include "platform/core/input.h"
#include "platform/core/script_registry.h"

namespace boosters {

void leaveintro::update() {
    if (input().backPressed()) setTimeScale(1);
}

}  // namespace boosters

DRIFT_SCRIPT(boosters, leaveintro);
