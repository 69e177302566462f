/*
 * Waits out the period of the stored shield level, then takes the shield's objects away and stores
 * the flags that report its end. Both start and update launch the same countdown, so many wait
 * side by side.
 */
#include "boosters/shield/shield_countdown.h"

#include "boosters/common/booster_period.h"
#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace boosters {

void ShieldCountdown::fields(platform::Fields& f) {
    f("platform", safePlatform);
    f("shield10", shield10);
    f("shield15", shield15);
    f("shield25", shield25);
    f("shield40", shield40);
    f("shield60", shield60);
}

void ShieldCountdown::start() {
    startSequence(countdown());
    shieldLevel = prefs().getInt(keys::shield, shieldLevel);
}

void ShieldCountdown::update() {
    shieldLevel = prefs().getInt(keys::shield, shieldLevel);
    startSequence(countdown());
}

platform::Sequence ShieldCountdown::countdown() {
    shieldLevel = prefs().getInt(keys::shield, shieldLevel);
    // Later countdowns write the member during the wait; the local keeps the object hidden in step
    // with the period waited.
    const int level = shieldLevel;
    const auto seconds = boosterSeconds(level);
    if (!seconds) co_return;
    co_await wait(*seconds);
    // No wait may be added after this, since hiding the script's own object stops it before the
    // flags are written.
    setLevelObjectActive(level, false, shield10, shield15, shield25, shield40, shield60);
    safePlatform.setActive(false);
    shieldReady = 1;
    prefs().setInt(keys::shieldspawner, shieldReady);
    effectFlag = 0;
    prefs().setInt(keys::emiss, effectFlag);
}

}  // namespace boosters

DRIFT_SCRIPT_AS(boosters, ShieldCountdown, "shielddeactivate");
