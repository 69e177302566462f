/*
 * Registers the helix's buy button; `CharacterBuy` handles the click.
 */
#include "shop/characters/buyhelix.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT(shop, buyhelix);
