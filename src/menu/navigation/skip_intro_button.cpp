/*
 * Stores the two music flags, keeping a copy of each in its own fields, and only then loads the
 * run level.
 */
#include "menu/navigation/skip_intro_button.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"
#include "state/level.h"

namespace menu {

void SkipIntroButton::TaskOnClick() {
    prefs().setInt(keys::destroyermusic, pastIntro = 1);
    prefs().setInt(keys::mus, runMusic = 1);
    loadLevel(state::level::kRun);
}

}  // namespace menu

DRIFT_SCRIPT_AS(menu, SkipIntroButton, "next");
