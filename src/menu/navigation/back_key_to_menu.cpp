/*
 * Asks for the back key every frame and loads the menu level when it is pressed.
 */
#include "menu/navigation/back_key_to_menu.h"

#include "platform/core/input.h"
#include "platform/core/script_registry.h"
#include "state/level.h"

namespace menu {

void BackKeyToMenu::update() {
    if (input().backPressed()) loadLevel(state::level::kMenu);
}

}  // namespace menu

DRIFT_SCRIPT_AS(menu, BackKeyToMenu, "startback");
