/*
 * Registers `buyghost`, which sells the chest through the click in `CharacterBuy`.
 */
#include "shop/characters/buyghost.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT(shop, buyghost);
