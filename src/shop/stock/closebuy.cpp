/*
 * Hides ten objects on a back press, under the names buy switches on; without a press they stay as
 * they are.
 */
#include "shop/stock/closebuy.h"

#include "platform/core/input.h"
#include "platform/core/script_registry.h"

namespace menu {

void closebuy::closeOnBack() {
    if (!input().backPressed()) return;
    for (const auto* o : {&but, &b1, &b2, &b3, &b4, &b5, &b6, &b7, &b8, &back}) o->setActive(false);
}

}  // namespace menu

DRIFT_SCRIPT(menu, closebuy);
