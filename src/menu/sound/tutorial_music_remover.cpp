/*
 * Polls the stored flag each frame, with the last value as the default, logs it, and destroys the
 * music once it is 1.
 */
#include "menu/sound/tutorial_music_remover.h"

#include <string>

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace menu {

void TutorialMusicRemover::update() {
    pastIntro = prefs().getInt(keys::destroyermusic, pastIntro);
    log(std::to_string(pastIntro));
    if (pastIntro == 1) destroy(music);
}

}  // namespace menu

DRIFT_SCRIPT_AS(menu, TutorialMusicRemover, "destroyermus");
