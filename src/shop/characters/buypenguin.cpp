/*
 * Registers the penguin's buy button; `CharacterBuy` handles the click.
 */
#include "shop/characters/buypenguin.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT(shop, buypenguin);
