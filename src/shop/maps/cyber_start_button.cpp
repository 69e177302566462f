/*
 * Start button of the cyber map: startUp() removes the locks if either video key holds 1, and a
 * click opens the run and records the map.
 */
#include "shop/maps/cyber_start_button.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "shop/maps/map_unlock.h"
#include "state/keys.h"
#include "state/level.h"

namespace shop {

void CyberStartButton::startUp() {
    // Both members are passed by reference and receive the values read; until then they serve as
    // the fallbacks.
    if (videoMapOpen(prefs(), {keys::cyberbuying, keys::cyber}, openedAtClick, openedByVideo) ==
        1) {
        lock.setActive(false);
        lockText.setActive(false);
    }
}

void CyberStartButton::TaskOnClick() {
    loadLevel(state::level::kCyberRun);
    // The 3 must stay the cyber run's position in start1's level table.
    prefs().setInt(keys::gamemap, map = kMap);
}

}  // namespace shop

DRIFT_SCRIPT_AS(shop, CyberStartButton, "start4");
