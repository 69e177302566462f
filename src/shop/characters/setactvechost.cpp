/*
 * Registers the chest's page script, a CharacterDisplay bound to the chest key.
 */
#include "shop/characters/setactvechost.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT(shop, setactvechost);
