/*
 * On a click, closes the run purse in the preferences, zeroes `coin` and stores the tutorial flag,
 * all before it asks for the tutorial level.
 */
#include "menu/startgame.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "run/run_purse.h"
#include "state/keys.h"
#include "state/level.h"

namespace menu {

void startgame::TaskOnClick() {
    run::closeRunPurse(prefs());
    coin = 0;
    prefs().setInt(keys::startlearning, startlearning = 1);
    loadLevel(state::level::kTutorial);
}

}  // namespace menu

DRIFT_SCRIPT(menu, startgame);
