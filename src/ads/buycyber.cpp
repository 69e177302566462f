/*
 * Opens the cyber map when VideoReward reports this button's video finished, saving the 1 before
 * the run is loaded.
 */
#include "ads/buycyber.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"
#include "state/level.h"

namespace ads {

void buycyber::reward() {
    cyberlock.setActive(false);
    price.setActive(false);
    prefs().setInt(keys::cyber, cyber = 1);
    loadLevel(state::level::kCyberRun);
}

}  // namespace ads

DRIFT_SCRIPT(ads, buycyber);
