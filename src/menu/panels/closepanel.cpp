/*
 * A click hides one list, shows the other, then lets the wired menu script, if there is one, pick
 * its button set.
 */
#include "menu/panels/closepanel.h"

#include "platform/core/script_registry.h"

namespace menu {

void closepanel::TaskOnClick() {
    for (const auto& o : hide) o.setActive(false);
    for (const auto& o : show) o.setActive(true);
    if (starting* buttons = menu.get()) buttons->showButtonSet();
}

}  // namespace menu

DRIFT_SCRIPT(menu, closepanel);
