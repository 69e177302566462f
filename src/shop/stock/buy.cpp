/*
 * A click switches on ten objects, under the names closebuy switches off.
 */
#include "shop/stock/buy.h"

#include "platform/core/script_registry.h"

namespace menu {

void buy::TaskOnClick() {
    for (const auto* o : {&but, &b1, &b2, &b3, &b4, &b5, &b6, &b7, &b8, &back}) o->setActive(true);
}

}  // namespace menu

DRIFT_SCRIPT(menu, buy);
