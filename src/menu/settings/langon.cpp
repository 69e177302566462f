/*
 * A click shows the list and hides the ok button.
 */
#include "menu/settings/langon.h"

#include "platform/core/script_registry.h"

namespace menu {

void langon::TaskOnClick() {
    langg.setActive(true);
    ok.setActive(false);
}

}  // namespace menu

DRIFT_SCRIPT(menu, langon);
