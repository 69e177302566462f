/*
 * Settles which character is selected at start-up, then on a click loads the run level and stores
 * map 0.
 */
#include "shop/maps/start_run_button.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"
#include "state/level.h"

namespace shop {

void StartRunButton::startUp() {
    character = prefs().getInt(keys::selectplayer, character);
    // 0 counts as no choice and becomes 3, in the store too.
    if (character == 0) prefs().setInt(keys::selectplayer, character = kFirstCharacter);
}

void StartRunButton::TaskOnClick() {
    loadLevel(state::level::kRun);
    prefs().setInt(keys::gamemap, map = kDefaultMap);
}

}  // namespace shop

DRIFT_SCRIPT_AS(shop, StartRunButton, "start");
