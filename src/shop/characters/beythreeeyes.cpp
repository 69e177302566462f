/*
 * Registers the three-eyed character's buy button; `CharacterBuy` handles the click.
 */
#include "shop/characters/beythreeeyes.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT(shop, beythreeeyes);
