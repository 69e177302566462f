/*
 * A click only stores the choice; scripts that read the key apply it.
 */
#include "menu/sound/sound_button.h"

#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace menu {

void SoundButton::TaskOnClick() {
    prefs().setInt(keys::soundenable, choice);
}

}  // namespace menu
