/*
 * A click goes straight to the shop level, with no saved value changed.
 */
#include "menu/navigation/shop_button.h"

#include "platform/core/script_registry.h"
#include "state/level.h"

namespace menu {

void ShopButton::TaskOnClick() {
    loadLevel(state::level::kShop);
}

}  // namespace menu

DRIFT_SCRIPT_AS(menu, ShopButton, "shop");
