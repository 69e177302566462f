/*
 * Registers the skeleton's buy button; `CharacterBuy` handles the click.
 */
#include "shop/characters/buyskeleton.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT(shop, buyskeleton);
