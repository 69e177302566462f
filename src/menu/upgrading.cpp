/*
 * On a click, hides the five objects of the first list, then shows the five of the second.
 */
#include "menu/upgrading.h"

#include "platform/core/script_registry.h"

namespace menu {

void upgrading::TaskOnClick() {
    for (const auto* o : {&shop0, &miss0, &upg0, &sets, &start0}) o->setActive(false);
    for (const auto* o : {&shopupg, &magnupg, &shieldupg, &scooreupg, &ads}) o->setActive(true);
}

}  // namespace menu

DRIFT_SCRIPT(menu, upgrading);
