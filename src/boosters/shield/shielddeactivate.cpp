/*
 * Ends a shield period: a countdown reads the stored level, waits for its period, hides the
 * level's object and the platform, and stores the closing flags.
 */
#include "boosters/shield/shielddeactivate.h"

#include "boosters/common/booster_period.h"
#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace boosters {

void shielddeactivate::fields(platform::Fields& f) {
    f("platform", platform);
    f("shield10", shield10);
    f("shield15", shield15);
    f("shield25", shield25);
    f("shield40", shield40);
    f("shield60", shield60);
}

void shielddeactivate::start() {
    startSequence(ExampleCoroutine());
    shield = prefs().getInt(keys::shield, shield);
}

void shielddeactivate::update() {
    shield = prefs().getInt(keys::shield, shield);
    // Joins the countdowns already waiting. While the level stays the same, the oldest one ends
    // first.
    startSequence(ExampleCoroutine());
}

platform::Sequence shielddeactivate::ExampleCoroutine() {
    shield = prefs().getInt(keys::shield, shield);
    // The member is written again every frame, so the level of this wait has to live in the
    // sequence itself.
    const int level = shield;
    const auto seconds = boosterSeconds(level);
    // Without a period for the level, nothing is hidden and no flag is written.
    if (!seconds) co_return;
    co_await wait(*seconds);
    setLevelObjectActive(level, false, shield10, shield15, shield25, shield40, shield60);
    platform.setActive(false);
    shieldspawner = 1;
    prefs().setInt(keys::shieldspawner, shieldspawner);
    emiss = 0;
    prefs().setInt(keys::emiss, emiss);
}

}  // namespace boosters

DRIFT_SCRIPT(boosters, shielddeactivate);
