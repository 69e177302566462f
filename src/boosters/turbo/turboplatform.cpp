/*
 * Rereads the turbo level each frame, so a changed level shows its look at once.
 */
#include "boosters/turbo/turboplatform.h"

#include "boosters/common/booster_period.h"
#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace boosters {

void turboplatform::update() {
    turbo = prefs().getInt(keys::turbo, turbo);
    // Levels count from 0, so level 2 shows `pl3`.
    setLevelObjectActive(turbo, true, pl1, pl2, pl3, pl4, pl5);
}

}  // namespace boosters

DRIFT_SCRIPT(boosters, turboplatform);
