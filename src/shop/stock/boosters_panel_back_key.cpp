/*
 * Checks for a back press at start and on each update, hiding the whole panel at once.
 */
#include "shop/stock/boosters_panel_back_key.h"

#include "platform/core/input.h"
#include "platform/core/script_registry.h"

namespace shop {

void BoostersPanelBackKey::closeOnBack() {
    if (input().backPressed()) panel.show(false);
}

}  // namespace shop

DRIFT_SCRIPT_AS(shop, BoostersPanelBackKey, "closebuy");
