/*
 * Registers the bird's page script; its behaviour comes from `CharacterDisplay`.
 */
#include "shop/characters/setactivebird.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT(shop, setactivebird);
