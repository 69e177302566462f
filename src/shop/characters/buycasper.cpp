/*
 * Registers Kasper's buy button; `CharacterBuy` handles the click.
 */
#include "shop/characters/buycasper.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT(shop, buycasper);
