/*
 * Registers the turboupgrader class as a script in namespace shop.
 */
#include "shop/upgrades/turboupgrader.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT(shop, turboupgrader);
