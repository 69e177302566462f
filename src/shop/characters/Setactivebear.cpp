/*
 * Registers the bear's page script; its behaviour comes from `CharacterDisplay`.
 */
#include "shop/characters/Setactivebear.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT(shop, Setactivebear);
