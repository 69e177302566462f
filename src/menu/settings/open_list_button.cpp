/*
 * A click swaps the ok button for the list this button opens.
 */
#include "menu/settings/open_list_button.h"

#include "platform/core/script_registry.h"

namespace menu {

void OpenListButton::TaskOnClick() {
    list.setActive(true);
    okButton.setActive(false);
}

}  // namespace menu

DRIFT_SCRIPT_AS(menu, OpenListButton, "langon");
