/*
 * Registers the turbo line; its behaviour comes from UpgradeLine.
 */
#include "shop/turboupgrader.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT(shop, turboupgrader);
