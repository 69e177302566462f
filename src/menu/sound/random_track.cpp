/*
 * Reads the stored flag once at start and leaves the tracks alone unless it is 1; a pick of 0, 1
 * or 2 activates the matching track.
 */
#include "menu/sound/random_track.h"

#include "platform/core/random.h"
#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace menu {

void RandomTrack::start() {
    runMusic = prefs().getInt(keys::mus, runMusic);
    if (runMusic != 1) return;
    pick = random().range(0, 3);
    if (pick == 0) track1.setActive(true);
    if (pick == 1) track2.setActive(true);
    if (pick == 2) track3.setActive(true);
}

}  // namespace menu

DRIFT_SCRIPT_AS(menu, RandomTrack, "randomsound");
