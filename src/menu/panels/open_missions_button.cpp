/*
 * A click shows the mission list, backdrop and help, then hides the main buttons as one group.
 */
#include "menu/panels/open_missions_button.h"

#include "platform/core/script_registry.h"

namespace menu {

void OpenMissionsButton::TaskOnClick() {
    for (const auto* o : {&missionList, &backdrop, &help}) o->setActive(true);
    mainButtons.show(false);
}

}  // namespace menu

DRIFT_SCRIPT_AS(menu, OpenMissionsButton, "mission");
