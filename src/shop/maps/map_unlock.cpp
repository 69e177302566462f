/*
 * Combines a map's two unlock keys into one state, where a single 1 is enough.
 */
#include "shop/maps/map_unlock.h"

namespace shop {

int videoMapOpen(platform::Prefs& prefs, const VideoMapKeys& keys, int& immediate, int& listened) {
    immediate = prefs.getInt(keys.immediate, immediate);
    listened = prefs.getInt(keys.listened, listened);
    if (immediate == 1 || listened == 1) return 1;
    // Reached only when neither is 1: 0 and 5 give 0, while 5 and 7 give 5, the immediate key's
    // value.
    if (immediate == 0 || listened == 0) return 0;
    return immediate;
}

}  // namespace shop
