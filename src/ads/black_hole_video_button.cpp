/*
 * Unlocks the black hole run and goes straight to it.
 */
#include "ads/black_hole_video_button.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"
#include "state/level.h"

namespace ads {

void BlackHoleVideoButton::reward() {
    lock.setActive(false);
    price.setActive(false);
    // Sets the field and the stored key together, before the level load is asked for.
    prefs().setInt(keys::blackhole, opened = 1);
    loadLevel(state::level::kBlackHoleRun);
}

}  // namespace ads

DRIFT_SCRIPT_AS(ads, BlackHoleVideoButton, "buyblackhole");
