#include "shop/stock/boosters_panel_back_key.h"

#include "platform/core/input.h"
#include "platform/core/script_registry.h"

namespace shop {

void BoostersPanelBackKey::closeOnBack() {
    if (!input().backPressed()) return;
    for (const auto* o : {&panel, &b1, &b2, &b3, &b4, &b5, &b6, &b7, &b8, &backButton})
        o->setActive(false);
}

}  // namespace shop

DRIFT_SCRIPT_AS(shop, BoostersPanelBackKey, "closebuy");
