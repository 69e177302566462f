/*
 * A click hides the three shop buttons and the back button together; whatever should replace them
 * is left to other scripts.
 */
#include "menu/panels/close_shop_menu_button.h"

#include "platform/core/script_registry.h"

namespace menu {

void CloseShopMenuButton::TaskOnClick() {
    for (const auto* o : {&charactersButton, &boostersButton, &upgradesButton, &backButton})
        o->setActive(false);
}

}  // namespace menu

DRIFT_SCRIPT_AS(menu, CloseShopMenuButton, "backshop");
