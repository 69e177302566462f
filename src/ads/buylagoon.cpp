/*
 * Clears the lock and the price and starts a lagoon run when VideoReward reports this button's
 * video finished.
 */
#include "ads/buylagoon.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"
#include "state/level.h"

namespace ads {

void buylagoon::reward() {
    lagonlock.setActive(false);
    price.setActive(false);
    prefs().setInt(keys::lagoon, lagoon = 1);
    loadLevel(state::level::kLagoonRun);
}

}  // namespace ads

DRIFT_SCRIPT(ads, buylagoon);
