/*
 * A click closes the run purse in the prefs and zeroes the local coin count before it loads the
 * intro.
 */
#include "menu/startfirst.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "run/run_purse.h"
#include "state/keys.h"
#include "state/level.h"

namespace menu {

void startfirst::TaskOnClick() {
    run::closeRunPurse(prefs());
    coin = 0;
    loadLevel(state::level::kIntro);
}

}  // namespace menu

DRIFT_SCRIPT(menu, startfirst);
