/*
 * Opens the lagoon run on a click and the menu on the back key, which is polled every frame.
 */
#include "shop/maps/lagoon_start_button.h"

#include "platform/core/input.h"
#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"
#include "state/level.h"

namespace shop {

void LagoonStartButton::update() {
    if (input().backPressed()) loadLevel(state::level::kMenu);
}

void LagoonStartButton::TaskOnClick() {
    loadLevel(state::level::kLagoonRun);
    // The 1 is the lagoon's position in start1's level table, so a character's play button finds
    // the same run.
    prefs().setInt(keys::gamemap, map = kLagoon);
}

}  // namespace shop

DRIFT_SCRIPT_AS(shop, LagoonStartButton, "start2");
