/*
 * A click applies the two lists and then the optional button set, so a later step wins for an
 * object named twice.
 */
#include "menu/panels/close_panel_button.h"

#include "platform/core/script_registry.h"

namespace menu {

void ClosePanelButton::TaskOnClick() {
    for (const auto& o : hide) o.setActive(false);
    for (const auto& o : show) o.setActive(true);
    // Runs last, so the stored choice of button set overrides what the lists did to the same
    // buttons.
    if (MenuButtonSets* buttons = buttonSets.get()) buttons->showButtonSet();
}

}  // namespace menu

DRIFT_SCRIPT_AS(menu, ClosePanelButton, "closepanel");
