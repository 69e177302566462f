#include "shop/stock/open_boosters_panel_button.h"

#include "platform/core/script_registry.h"

namespace shop {

void OpenBoostersPanelButton::TaskOnClick() {
    for (const auto* o : {&panel, &b1, &b2, &b3, &b4, &b5, &b6, &b7, &b8, &backButton})
        o->setActive(true);
}

}  // namespace shop

DRIFT_SCRIPT_AS(shop, OpenBoostersPanelButton, "buy");
