/*
 * Registers the magnet line as "magnitupgrader"; UpgradeLine does the work.
 */
#include "shop/upgrades/magnet_upgrade.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT_AS(shop, MagnetUpgrade, "magnitupgrader");
