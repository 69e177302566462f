/*
 * Registers the bear's buy button; `CharacterBuy` handles the click.
 */
#include "shop/characters/buybear.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT(shop, buybear);
