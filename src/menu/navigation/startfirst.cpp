/*
 * On a click, closes the run purse through the prefs, sets the coin field to 0 and loads the
 * intro.
 */
#include "menu/navigation/startfirst.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"
#include "state/level.h"
#include "state/run_purse.h"

namespace menu {

void startfirst::TaskOnClick() {
    state::closeRunPurse(prefs());
    coin = 0;
    loadLevel(state::level::kIntro);
}

}  // namespace menu

DRIFT_SCRIPT(menu, startfirst);
