/*
 * Registers the robot's buy button; `CharacterBuy` handles the click.
 */
#include "shop/characters/buyrobot.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT(shop, buyrobot);
