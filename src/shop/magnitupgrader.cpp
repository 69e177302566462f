/*
 * Registers the magnet's upgrade line, with four prices handed to UpgradeLine.
 */
#include "shop/magnitupgrader.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT(shop, magnitupgrader);
