/*
 * Clears what is left of a run, in the preferences and in `runCoins`, and stores the tutorial flag
 * before it requests the level change.
 */
#include "menu/tutorial/start_tutorial_button.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"
#include "state/level.h"
#include "state/run_purse.h"

namespace menu {

void StartTutorialButton::TaskOnClick() {
    state::closeRunPurse(prefs());
    runCoins = 0;
    prefs().setInt(keys::startlearning, tutorialStarted = 1);
    loadLevel(state::level::kTutorial);
}

}  // namespace menu

DRIFT_SCRIPT_AS(menu, StartTutorialButton, "startgame");
