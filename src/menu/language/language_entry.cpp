/*
 * Stores the entry's number first and reloads last, so the level comes up again with the new
 * language already saved.
 */
#include "menu/language/language_entry.h"

#include "platform/core/engine.h"
#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace menu {

void LanguageEntry::TaskOnClick() {
    prefs().setInt(keys::lang, chosen = language);
    list.setActive(false);
    okButton.setActive(true);
    engine().reloadLevel();
}

}  // namespace menu

DRIFT_SCRIPT_AS(menu, LanguageEntry, "langset");
