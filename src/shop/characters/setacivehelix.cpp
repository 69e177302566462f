/*
 * Registers the helix's page script; its behaviour comes from `CharacterDisplay`.
 */
#include "shop/characters/setacivehelix.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT(shop, setacivehelix);
