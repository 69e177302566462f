/*
 * Registers the rabbit's buy button; `CharacterBuy` handles the click.
 */
#include "shop/characters/buyrabbit.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT(shop, buyrabbit);
