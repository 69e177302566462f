/*
 * Pays out a finished cyber video: clears the page's lock and price, stores 1 under the cyber key,
 * then loads the run.
 */
#include "ads/cyber_video_button.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"
#include "state/level.h"

namespace ads {

void CyberVideoButton::reward() {
    lock.setActive(false);
    price.setActive(false);
    prefs().setInt(keys::cyber, opened = 1);
    loadLevel(state::level::kCyberRun);
}

}  // namespace ads

DRIFT_SCRIPT_AS(ads, CyberVideoButton, "buycyber");
