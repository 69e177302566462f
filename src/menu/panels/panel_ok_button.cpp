#include "menu/panels/panel_ok_button.h"

#include "platform/core/script_registry.h"

namespace menu {

void PanelOkButton::TaskOnClick() {
    for (const auto* o :
         {&shopButton, &missionsButton, &upgradesButton, &settingsButton, &startButtons})
        o->setActive(true);
    for (const auto* o :
         {&soundOffButton, &soundOnButton, &languageButton, &qualityButton, &backdrop, &help})
        o->setActive(false);
}

}  // namespace menu

DRIFT_SCRIPT_AS(menu, PanelOkButton, "close1");
