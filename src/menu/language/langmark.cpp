/*
 * Compares the saved language number with this entry's own and switches the mark to suit.
 */
#include "menu/language/langmark.h"

#include "platform/core/script_registry.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace menu {

void langmark::show() {
    mark.setActive(prefs().getInt(keys::lang, 0) == langnumber);
}

}  // namespace menu

DRIFT_SCRIPT(menu, langmark);
