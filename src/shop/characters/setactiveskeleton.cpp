/*
 * Registers the skeleton's page script, which adds no behaviour to CharacterDisplay.
 */
#include "shop/characters/setactiveskeleton.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT(shop, setactiveskeleton);
