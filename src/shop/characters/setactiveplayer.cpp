/*
 * Registers the smile's page script, a CharacterDisplay bound to the smile key.
 */
#include "shop/characters/setactiveplayer.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT(shop, setactiveplayer);
