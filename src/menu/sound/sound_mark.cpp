#include "menu/sound/sound_mark.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace menu {

void SoundMark::show() {
    // Read without a cache of its own, so a key never written reads as sound on (0).
    mark.setActive(prefs().getInt(keys::soundenable, 0) == choice);
}

}  // namespace menu

DRIFT_SCRIPT_AS(menu, SoundMark, "soundmark");
