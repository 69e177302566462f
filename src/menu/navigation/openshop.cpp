/*
 * A click reveals the four sub-menu objects without changing level; the back key, checked every
 * frame, loads the menu.
 */
#include "menu/navigation/openshop.h"

#include "platform/core/input.h"
#include "platform/core/script_registry.h"
#include "state/level.h"

namespace levels {

void openshop::update() {
    if (input().backPressed()) loadLevel(state::level::kMenu);
}

void openshop::TaskOnClick() {
    but1.setActive(true);
    but2.setActive(true);
    but3.setActive(true);
    back.setActive(true);
}

}  // namespace levels

DRIFT_SCRIPT(levels, openshop);
