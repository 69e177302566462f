/*
 * Checks for a back press on every update and loads the menu level when there is one.
 */
#include "menu/navigation/startback.h"

#include "platform/core/input.h"
#include "platform/core/script_registry.h"
#include "state/level.h"

namespace levels {

void startback::update() {
    if (input().backPressed()) loadLevel(state::level::kMenu);
}

}  // namespace levels

DRIFT_SCRIPT(levels, startback);
