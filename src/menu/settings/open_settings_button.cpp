/*
 * A click hides the main button group, then shows the settings group.
 */
#include "menu/settings/open_settings_button.h"

#include "platform/core/script_registry.h"

namespace menu {

void OpenSettingsButton::TaskOnClick() {
    mainButtons.show(false);
    settingsPanel.show(true);
}

}  // namespace menu

DRIFT_SCRIPT_AS(menu, OpenSettingsButton, "settings");
