/*
 * A click deactivates the single wired object and changes nothing else.
 */
#include "menu/panels/hide_button.h"

#include "platform/core/script_registry.h"

namespace menu {

void HideButton::TaskOnClick() {
    hidden.setActive(false);
}

}  // namespace menu

DRIFT_SCRIPT_AS(menu, HideButton, "close");
