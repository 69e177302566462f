/*
 * Registers the chest's buy button; CharacterBuy handles the click and the indicator.
 */
#include "shop/buyghost.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT(shop, buyghost);
