/*
 * Reloads the current level on a click; it names no level itself.
 */
#include "menu/tutorial/restartlearn.h"

#include "platform/core/engine.h"
#include "platform/core/script_registry.h"

namespace menu {

void restartlearn::TaskOnClick() {
    engine().reloadLevel();
}

}  // namespace menu

DRIFT_SCRIPT(menu, restartlearn);
