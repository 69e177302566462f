#include "levels/menu.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "run/run_purse.h"
#include "state/keys.h"
#include "state/level.h"

namespace levels {

void menu::TaskOnClick() {
    // A run left for the menu keeps the coins it collected; the next run counts from 0.
    run::closeRunPurse(prefs());
    prefs().setInt(keys::mult, mult = 0);
    setTimeScale(1);
    prefs().setInt(keys::emiss, emiss = 0);
    prefs().setInt(keys::mus, mus = 1);
    loadLevel(state::level::kMenu);
}

}  // namespace levels

DRIFT_SCRIPT(levels, menu);
