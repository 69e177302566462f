/*
 * Pays out a finished lagoon video: clears the page's lock and price, stores 1 under the lagoon
 * key, then loads the run.
 */
#include "ads/lagoon_video_button.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"
#include "state/level.h"

namespace ads {

void LagoonVideoButton::reward() {
    lock.setActive(false);
    price.setActive(false);
    prefs().setInt(keys::lagoon, videoRun = 1);
    loadLevel(state::level::kLagoonRun);
}

}  // namespace ads

DRIFT_SCRIPT_AS(ads, LagoonVideoButton, "buylagoon");
