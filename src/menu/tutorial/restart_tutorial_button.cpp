/*
 * On a click, asks the engine to reload the current level, whichever one holds the button.
 */
#include "menu/tutorial/restart_tutorial_button.h"

#include "platform/core/engine.h"
#include "platform/core/script_registry.h"

namespace menu {

void RestartTutorialButton::TaskOnClick() {
    engine().reloadLevel();
}

}  // namespace menu

DRIFT_SCRIPT_AS(menu, RestartTutorialButton, "restartlearn");
