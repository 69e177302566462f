/*
 * Registers the rabbit's page script; its behaviour comes from `CharacterDisplay`.
 */
#include "shop/characters/seactiverabbit.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT(shop, seactiverabbit);
