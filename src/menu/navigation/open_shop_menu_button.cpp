/*
 * Polls the back key each frame to leave for the menu level, while a click only switches on four
 * objects of the current level.
 */
#include "menu/navigation/open_shop_menu_button.h"

#include "platform/core/input.h"
#include "platform/core/script_registry.h"
#include "state/level.h"

namespace menu {

void OpenShopMenuButton::update() {
    if (input().backPressed()) loadLevel(state::level::kMenu);
}

void OpenShopMenuButton::TaskOnClick() {
    charactersButton.setActive(true);
    boostersButton.setActive(true);
    upgradesButton.setActive(true);
    backButton.setActive(true);
}

}  // namespace menu

DRIFT_SCRIPT_AS(menu, OpenShopMenuButton, "openshop");
