/*
 * Registers the bird's page script; CharacterDisplay switches its groups every frame.
 */
#include "shop/setactivebird.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT(shop, setactivebird);
