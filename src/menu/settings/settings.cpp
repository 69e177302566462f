/*
 * A click hides the five main menu objects, then shows the five that make up the settings panel.
 */
#include "menu/settings/settings.h"

#include "platform/core/script_registry.h"

namespace menu {

void settings::TaskOnClick() {
    for (const auto* o : {&shop0, &miss0, &upg0, &set0, &start0}) o->setActive(false);
    for (const auto* o : {&soundoff, &soundon, &language, &quality, &ok}) o->setActive(true);
}

}  // namespace menu

DRIFT_SCRIPT(menu, settings);
