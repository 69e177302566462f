/*
 * Registers `buyperson`, which sells the smile through the click in `CharacterBuy`.
 */
#include "shop/characters/buyperson.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT(shop, buyperson);
