/*
 * Registers the magnitupgrader class as a script in namespace shop.
 */
#include "shop/upgrades/magnitupgrader.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT(shop, magnitupgrader);
