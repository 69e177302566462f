/*
 * A click swaps two objects, deactivating the first page before activating the second.
 */
#include "menu/panels/nextpage.h"

#include "platform/core/script_registry.h"

namespace menu {

void nextpage::TaskOnClick() {
    firstpage.setActive(false);
    secondpage.setActive(true);
}

}  // namespace menu

DRIFT_SCRIPT(menu, nextpage);
