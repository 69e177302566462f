/*
 * A click closes the run purse, resets `coin` and stores the flag first; the request for the
 * tutorial level comes last.
 */
#include "menu/tutorial/startgame.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"
#include "state/level.h"
#include "state/run_purse.h"

namespace menu {

void startgame::TaskOnClick() {
    state::closeRunPurse(prefs());
    coin = 0;
    prefs().setInt(keys::startlearning, startlearning = 1);
    loadLevel(state::level::kTutorial);
}

}  // namespace menu

DRIFT_SCRIPT(menu, startgame);
