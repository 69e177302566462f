/*
 * Lagoon start button: a click opens the run and records map 1, and the back key, polled every
 * frame, returns to the menu.
 */
#include "shop/maps/start2.h"

#include "platform/core/input.h"
#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"
#include "state/level.h"

namespace shop {

void start2::update() {
    if (input().backPressed()) loadLevel(state::level::kMenu);
}

void start2::TaskOnClick() {
    loadLevel(state::level::kLagoonRun);
    prefs().setInt(keys::gamemap, gamemap = kLagoon);
}

}  // namespace shop

DRIFT_SCRIPT(shop, start2);
