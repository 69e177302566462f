#include "menu/navigation/menu.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"
#include "state/level.h"
#include "state/run_purse.h"

namespace levels {

void menu::TaskOnClick() {
    // A run left for the menu keeps the coins it collected; the next run counts from 0.
    state::closeRunPurse(prefs());
    prefs().setInt(keys::mult, mult = 0);
    setTimeScale(1);
    prefs().setInt(keys::emiss, emiss = 0);
    prefs().setInt(keys::mus, mus = 1);
    loadLevel(state::level::kMenu);
}

}  // namespace levels

DRIFT_SCRIPT(levels, menu);
