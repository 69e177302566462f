/*
 * Black hole start button: startUp() clears the locks when a video has opened the map, update()
 * handles the back key, and a click starts the run and records the map.
 */
#include "shop/maps/start3.h"

#include "platform/core/input.h"
#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "shop/maps/map_unlock.h"
#include "state/keys.h"
#include "state/level.h"

namespace shop {

void start3::startUp() {
    // blackholebuying is not among the fields, so its fallback is 0, while that of blackhole can
    // come from the level.
    if (videoMapOpen(prefs(), {keys::blackholebuying, keys::blackhole}, blackholebuying,
                     blackhole) == 1) {
        locker.setActive(false);
        locker2.setActive(false);
    }
}

void start3::update() {
    if (!input().backPressed()) return;
    inter.setActive(true);
    // `start` is this class's object reference, which hides the class shop::start inside these
    // methods.
    start.setActive(false);
}

void start3::TaskOnClick() {
    loadLevel(state::level::kBlackHoleRun);
    prefs().setInt(keys::gamemap, gamemap = kMap);
}

}  // namespace shop

DRIFT_SCRIPT(shop, start3);
