/*
 * Follows the stored sound choice frame by frame, so a new choice is heard without a reload; a
 * value other than 0 or 1 leaves everything as it is.
 */
#include "menu/sound/soundinmenu.h"

#include "menu/sound/sound_switch.h"
#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace menu {

void soundinmenu::update() {
    soundenable = prefs().getInt(keys::soundenable, soundenable);
    if (soundenable == kSoundOn) {
        track.setActive(true);
        restoreMasterVolume(engine());
    }
    if (soundenable == kSoundOff) silenceMasterVolume(engine());
}

}  // namespace menu

DRIFT_SCRIPT(menu, soundinmenu);
