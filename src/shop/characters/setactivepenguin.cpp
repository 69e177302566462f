/*
 * Registers the penguin's page script; CharacterDisplay does the work, driven by the penguin key.
 */
#include "shop/characters/setactivepenguin.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT(shop, setactivepenguin);
