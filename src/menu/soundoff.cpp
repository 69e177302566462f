/*
 * Connects the button's click at start; each click stores the value held in `soundenable`, which
 * the level can set through the fields.
 */
#include "menu/soundoff.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace menu {

void soundoff::start() {
    yourButton->onClick.addListener(object().ref(), [this] { TaskOnClick(); });
}

void soundoff::TaskOnClick() {
    prefs().setInt(keys::soundenable, soundenable);
}

}  // namespace menu

DRIFT_SCRIPT(menu, soundoff);
