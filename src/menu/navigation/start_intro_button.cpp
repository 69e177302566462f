/*
 * A click closes the run purse in the prefs first, then zeroes the coin field and loads the intro
 * level.
 */
#include "menu/navigation/start_intro_button.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"
#include "state/level.h"
#include "state/run_purse.h"

namespace menu {

void StartIntroButton::TaskOnClick() {
    state::closeRunPurse(prefs());
    runCoins = 0;
    loadLevel(state::level::kIntro);
}

}  // namespace menu

DRIFT_SCRIPT_AS(menu, StartIntroButton, "startfirst");
