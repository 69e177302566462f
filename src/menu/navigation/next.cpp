/*
 * Saves both music flags before asking for the run level, so they are in place when that level
 * starts.
 */
#include "menu/navigation/next.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"
#include "state/level.h"

namespace levels {

void next::TaskOnClick() {
    prefs().setInt(keys::destroyermusic, destroyermusic = 1);
    prefs().setInt(keys::mus, mus = 1);
    loadLevel(state::level::kRun);
}

}  // namespace levels

DRIFT_SCRIPT(levels, next);
