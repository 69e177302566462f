/*
 * Checks the stored flag only at start, so a later change has no effect on this object; picks 0, 1
 * and 2 each activate one track.
 */
#include "menu/sound/randomsound.h"

#include "platform/core/random.h"
#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace menu {

void randomsound::start() {
    mus = prefs().getInt(keys::mus, mus);
    if (mus != 1) return;
    s = random().range(0, 3);
    if (s == 0) first.setActive(true);
    if (s == 1) second.setActive(true);
    if (s == 2) three.setActive(true);
}

}  // namespace menu

DRIFT_SCRIPT(menu, randomsound);
