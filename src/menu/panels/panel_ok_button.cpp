/*
 * A click shows the main buttons as a group, then hides the settings group and the help.
 */
#include "menu/panels/panel_ok_button.h"

#include "platform/core/script_registry.h"

namespace menu {

void PanelOkButton::TaskOnClick() {
    mainButtons.show(true);
    settingsPanel.show(false);
    help.setActive(false);
}

}  // namespace menu

DRIFT_SCRIPT_AS(menu, PanelOkButton, "close1");
