/*
 * Swaps the current page and its button for the next pair, storing nothing, so the page reached is
 * not remembered.
 */
#include "shop/maps/nextscene.h"

#include "platform/core/script_registry.h"

namespace shop {

void nextscene::TaskOnClick() {
    thisscene.setActive(false);
    nextscene1.setActive(true);
    thisbutton.setActive(false);
    nextbutton.setActive(true);
}

}  // namespace shop

DRIFT_SCRIPT(shop, nextscene);
