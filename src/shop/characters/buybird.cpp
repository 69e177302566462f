/*
 * Registers the bird's buy button; `CharacterBuy` handles the click.
 */
#include "shop/characters/buybird.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT(shop, buybird);
