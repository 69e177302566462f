/*
 * Rereads the stored flag each frame, keeping the last value as the default, and destroys the
 * music once it is 1.
 */
#include "menu/sound/destroyermus.h"

#include <string>

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace menu {

void destroyermus::update() {
    destroyermusic = prefs().getInt(keys::destroyermusic, destroyermusic);
    log(std::to_string(destroyermusic));
    if (destroyermusic == 1) destroy(music);
}

}  // namespace menu

DRIFT_SCRIPT(menu, destroyermus);
