/*
 * Answers a shield contact: it stores the shield and effect flags and shows the platform and the
 * level's timer. The shield countdown later hides both and clears the effect flag.
 */
#include "boosters/shield/shield_taker.h"

#include "boosters/common/booster_period.h"
#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"
#include "state/tags.h"

namespace boosters {

void ShieldTaker::fields(platform::Fields& f) {
    f("safeplatform", safePlatform);
    f("shield10", shield10);
    f("shield15", shield15);
    f("shield25", shield25);
    f("shield40", shield40);
    f("shield60", shield60);
}

void ShieldTaker::onContact(platform::Object& other) {
    // Read before the tag test, so contact with any object refreshes the level.
    shieldLevel = prefs().getInt(keys::shield, shieldLevel);
    if (!other.compareTag(tags::shieldt)) return;
    shieldOn = 1;
    prefs().setInt(keys::shieldbox, shieldOn);
    safePlatform.setActive(true);
    effectFlag = 1;
    prefs().setInt(keys::emiss, effectFlag);
    // Level 0 shows shield10 and level 4 shows shield60.
    setLevelObjectActive(shieldLevel, true, shield10, shield15, shield25, shield40, shield60);
}

}  // namespace boosters

DRIFT_SCRIPT_AS(boosters, ShieldTaker, "shielder");
