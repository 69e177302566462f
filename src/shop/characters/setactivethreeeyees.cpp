/*
 * Registers the three-eyed character's page script; note that class and key are spelled
 * differently.
 */
#include "shop/characters/setactivethreeeyees.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT(shop, setactivethreeeyees);
