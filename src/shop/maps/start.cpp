/*
 * Opens the default map's run, after startUp() has made sure that a character number is stored.
 */
#include "shop/maps/start.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"
#include "state/level.h"

namespace shop {

void start::startUp() {
    selectplayer = prefs().getInt(keys::selectplayer, selectplayer);
    // Only 0 counts as no choice, so an earlier choice is kept; otherwise 3 goes to both the field
    // and the key.
    if (selectplayer == 0) prefs().setInt(keys::selectplayer, selectplayer = kFirstCharacter);
}

void start::TaskOnClick() {
    loadLevel(state::level::kRun);
    prefs().setInt(keys::gamemap, gamemap = kDefaultMap);
}

}  // namespace shop

DRIFT_SCRIPT(shop, start);
