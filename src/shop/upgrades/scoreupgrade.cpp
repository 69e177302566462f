/*
 * Registers the scoreupgrade class as a script in namespace shop.
 */
#include "shop/upgrades/scoreupgrade.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT(shop, scoreupgrade);
