/*
 * Takes both locks away at start-up if the cyber map is open; a click loads the cyber run and
 * stores map 3 as the chosen one.
 */
#include "shop/maps/start4.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "shop/maps/map_unlock.h"
#include "state/keys.h"
#include "state/level.h"

namespace shop {

void start4::startUp() {
    if (videoMapOpen(prefs(), {keys::cyberbuying, keys::cyber}, cyberbuying, cyber) == 1) {
        locker.setActive(false);
        locker2.setActive(false);
    }
}

void start4::TaskOnClick() {
    loadLevel(state::level::kCyberRun);
    prefs().setInt(keys::gamemap, gamemap = kMap);
}

}  // namespace shop

DRIFT_SCRIPT(shop, start4);
