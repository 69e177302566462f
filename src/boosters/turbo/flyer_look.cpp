/*
 * Keeps the flyer's look in step with the stored turbo level.
 */
#include "boosters/turbo/flyer_look.h"

#include "boosters/common/booster_period.h"
#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace boosters {

void FlyerLook::update() {
    turboLevel = prefs().getInt(keys::turbo, turboLevel);
    // Level 2 shows look2, which is bound as `pl3`.
    setLevelObjectActive(turboLevel, true, look0, look1, look2, look3, look4);
}

}  // namespace boosters

DRIFT_SCRIPT_AS(boosters, FlyerLook, "turboplatform");
