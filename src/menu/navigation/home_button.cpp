#include "menu/navigation/home_button.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"
#include "state/level.h"
#include "state/run_purse.h"

namespace menu {

void HomeButton::TaskOnClick() {
    // A run left for the menu keeps the coins it collected; the next run counts from 0.
    state::closeRunPurse(prefs());
    prefs().setInt(keys::mult, doubling = 0);
    setTimeScale(1);
    prefs().setInt(keys::emiss, effects = 0);
    prefs().setInt(keys::mus, runMusic = 1);
    loadLevel(state::level::kMenu);
}

}  // namespace menu

DRIFT_SCRIPT_AS(menu, HomeButton, "menu");
