/*
 * Shows or hides the mark by testing the saved language number against the entry's own.
 */
#include "menu/language/language_mark.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace menu {

void LanguageMark::show() {
    mark.setActive(prefs().getInt(keys::lang, 0) == language);
}

}  // namespace menu

DRIFT_SCRIPT_AS(menu, LanguageMark, "langmark");
