/*
 * Moves one page on by swapping two pairs of objects; each button knows just its own page and the
 * next, so the level's wiring sets the order.
 */
#include "shop/maps/next_map_button.h"

#include "platform/core/script_registry.h"

namespace shop {

void NextMapButton::TaskOnClick() {
    thisPage.setActive(false);
    nextPage.setActive(true);
    thisPageButton.setActive(false);
    nextPageButton.setActive(true);
}

}  // namespace shop

DRIFT_SCRIPT_AS(shop, NextMapButton, "nextscene");
