/*
 * Subscribes to the button's click at start; each click stores this button's own value under the
 * sound key.
 */
#include "menu/sound_button.h"

#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace menu {

void SoundButton::start() {
    yourButton->onClick.addListener(object().ref(), [this] { TaskOnClick(); });
}

void SoundButton::TaskOnClick() {
    prefs().setInt(keys::soundenable, soundenable);
}

}  // namespace menu
