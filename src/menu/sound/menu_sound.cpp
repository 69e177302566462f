/*
 * Rereads the stored choice each frame, so a click on a sound button takes effect without a
 * reload; values other than 0 and 1 change nothing.
 */
#include "menu/sound/menu_sound.h"

#include "menu/sound/sound_switch.h"
#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace menu {

void MenuSound::update() {
    choice = prefs().getInt(keys::soundenable, choice);
    if (choice == kSoundOn) {
        music.setActive(true);
        restoreMasterVolume(engine());
    }
    if (choice == kSoundOff) silenceMasterVolume(engine());
}

}  // namespace menu

DRIFT_SCRIPT_AS(menu, MenuSound, "soundinmenu");
