/*
 * Start button of a map that videos unlock: startUp() reads both unlock keys and removes the
 * locks, a click opens the run and records the map, and the back key swaps two objects of the
 * page.
 */
#include "shop/maps/black_hole_start_button.h"

#include "platform/core/input.h"
#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "shop/maps/map_unlock.h"
#include "state/keys.h"
#include "state/level.h"

namespace shop {

void BlackHoleStartButton::startUp() {
    // Only 1 counts as open; for 0 or an unknown value the locks stay as the level set them, as
    // nothing here shows them again.
    if (videoMapOpen(prefs(), {keys::blackholebuying, keys::blackhole}, openedAtClick,
                     openedByVideo) == 1) {
        lock.setActive(false);
        lockText.setActive(false);
    }
}

void BlackHoleStartButton::update() {
    if (!input().backPressed()) return;
    title.setActive(true);
    playButton.setActive(false);
}

void BlackHoleStartButton::TaskOnClick() {
    loadLevel(state::level::kBlackHoleRun);
    // kMap is 2, the position of the black-hole run in the level table of start1, which reads this
    // key.
    prefs().setInt(keys::gamemap, map = kMap);
}

}  // namespace shop

DRIFT_SCRIPT_AS(shop, BlackHoleStartButton, "start3");
