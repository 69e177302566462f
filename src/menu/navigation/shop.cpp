/*
 * Loads the shop level on a click and saves nothing beforehand.
 */
#include "menu/navigation/shop.h"

#include "platform/core/script_registry.h"
#include "state/level.h"

namespace levels {

void shop::TaskOnClick() {
    loadLevel(state::level::kShop);
}

}  // namespace levels

DRIFT_SCRIPT(levels, shop);
