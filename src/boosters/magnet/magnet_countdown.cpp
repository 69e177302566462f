/*
 * Waits out the period of the stored magnet level, then undoes what the pick-up switched on.
 */
#include "boosters/magnet/magnet_countdown.h"

#include "boosters/common/booster_period.h"
#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace boosters {

void MagnetCountdown::fields(platform::Fields& f) {
    f("justcoin", narrowCollector);
    f("magnitcoin", wideCollector);
    f("magnetTimers", magnetTimers);
}

platform::Sequence MagnetCountdown::countdown() {
    magnetLevel = prefs().getInt(keys::magn, magnetLevel);
    // Kept in a local because later countdowns write the member again while this one waits.
    const int level = magnetLevel;
    const auto seconds = boosterSeconds(level);
    if (!seconds) co_return;
    co_await wait(*seconds);
    narrowCollector.setActive(true);
    wideCollector.setActive(false);
    // Nothing from here on may wait: hiding this object ends the script's sequences, and the flags
    // below would stay unwritten.
    setLevelObjectActive(level, false, magnetTimers);
    effectFlag = 0;
    prefs().setInt(keys::emiss, effectFlag);
    magnetPending = 0;
    prefs().setInt(keys::magnitspawner, magnetPending);
}

}  // namespace boosters

DRIFT_SCRIPT_AS(boosters, MagnetCountdown, "magnit");
