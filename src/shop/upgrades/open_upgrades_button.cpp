/*
 * Registers the button that opens the upgrades panel as "upgrading".
 */
#include "shop/upgrades/open_upgrades_button.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT_AS(shop, OpenUpgradesButton, "upgrading");
