/*
 * Registers the button that opens the panel under the name "buy".
 */
#include "shop/stock/open_boosters_panel_button.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT_AS(shop, OpenBoostersPanelButton, "buy");
