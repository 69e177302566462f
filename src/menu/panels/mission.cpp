/*
 * A click shows the three panel objects first and then hides the five main menu buttons.
 */
#include "menu/panels/mission.h"

#include "platform/core/script_registry.h"

namespace menu {

void mission::TaskOnClick() {
    for (const auto* o : {&missionbut, &ok, &faq}) o->setActive(true);
    for (const auto* o : {&shop0, &miss0, &upg0, &set0, &start0}) o->setActive(false);
}

}  // namespace menu

DRIFT_SCRIPT(menu, mission);
