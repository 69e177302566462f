#include "menu/settings/open_settings_button.h"

#include "platform/core/script_registry.h"

namespace menu {

void OpenSettingsButton::TaskOnClick() {
    for (const auto* o :
         {&shopButton, &missionsButton, &upgradesButton, &settingsButton, &startButtons})
        o->setActive(false);
    for (const auto* o :
         {&soundOffButton, &soundOnButton, &languageButton, &qualityButton, &backdrop})
        o->setActive(true);
}

}  // namespace menu

DRIFT_SCRIPT_AS(menu, OpenSettingsButton, "settings");
