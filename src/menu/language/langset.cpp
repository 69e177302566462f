/*
 * Saves the clicked entry's number before the reload, so scripts starting in the reloaded level
 * read the new choice.
 */
#include "menu/language/langset.h"

#include "platform/core/engine.h"
#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace menu {

void langset::TaskOnClick() {
    prefs().setInt(keys::lang, lang = langnumber);
    langs.setActive(false);
    ok.setActive(true);
    engine().reloadLevel();
}

}  // namespace menu

DRIFT_SCRIPT(menu, langset);
