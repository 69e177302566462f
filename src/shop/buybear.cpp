/*
 * Registers the bear's buy button; CharacterBuy checks and takes the money.
 */
#include "shop/buybear.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT(shop, buybear);
