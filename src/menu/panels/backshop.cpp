/*
 * A click hides four objects and shows nothing in their place.
 */
#include "menu/panels/backshop.h"

#include "platform/core/script_registry.h"

namespace menu {

void backshop::TaskOnClick() {
    for (const auto* o : {&b1, &b2, &b3, &back}) o->setActive(false);
}

}  // namespace menu

DRIFT_SCRIPT(menu, backshop);
