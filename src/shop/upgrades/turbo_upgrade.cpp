/*
 * Registers the turbo line as "turboupgrader"; UpgradeLine does the work.
 */
#include "shop/upgrades/turbo_upgrade.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT_AS(shop, TurboUpgrade, "turboupgrader");
