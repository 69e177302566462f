/*
 * Registers the golem's buy button; `CharacterBuy` handles the click.
 */
#include "shop/characters/buygolem.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT(shop, buygolem);
