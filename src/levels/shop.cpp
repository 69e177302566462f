/*
 * Loads the level `kShop` when `TaskOnClick` runs, keeping no state.
 */
#include "levels/shop.h"

#include "platform/core/script_registry.h"
#include "state/levels.h"

namespace levels {

void shop::TaskOnClick() {
    loadLevel(kShop);
}

}  // namespace levels

DRIFT_SCRIPT(levels, shop);
