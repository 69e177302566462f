/*
 * Registers the three-eyed one's buy button; CharacterBuy handles the click.
 */
#include "shop/beythreeeyes.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT(shop, beythreeeyes);
