/*
 * Opens the black-hole map when VideoReward reports this button's video finished.
 */
#include "ads/buyblackhole.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"
#include "state/level.h"

namespace ads {

void buyblackhole::reward() {
    lagonlock.setActive(false);
    price.setActive(false);
    // Saved before the level is loaded, so the run starts with the map already open.
    prefs().setInt(keys::blackhole, blackhole = 1);
    loadLevel(state::level::kBlackHoleRun);
}

}  // namespace ads

DRIFT_SCRIPT(ads, buyblackhole);
