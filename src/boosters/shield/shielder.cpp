/*
 * Answers contact with a shield pick-up by storing two flags and showing the platform and the
 * level's object, which shielddeactivate hides again after the period.
 */
#include "boosters/shield/shielder.h"

#include "boosters/common/booster_period.h"
#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"
#include "state/tags.h"

namespace boosters {

void shielder::fields(platform::Fields& f) {
    f("safeplatform", safeplatform);
    f("shield10", shield10);
    f("shield15", shield15);
    f("shield25", shield25);
    f("shield40", shield40);
    f("shield60", shield60);
}

void shielder::onContact(platform::Object& other) {
    shield = prefs().getInt(keys::shield, shield);
    // Other contacts stop here, having only refreshed the level.
    if (!other.compareTag(tags::shieldt)) return;
    shieldbox = 1;
    prefs().setInt(keys::shieldbox, shieldbox);
    safeplatform.setActive(true);
    emiss = 1;
    prefs().setInt(keys::emiss, emiss);
    // The objects go in level order: level 1 shows shield15.
    setLevelObjectActive(shield, true, shield10, shield15, shield25, shield40, shield60);
}

}  // namespace boosters

DRIFT_SCRIPT(boosters, shielder);
