/*
 * Registers the robot's page script, a CharacterDisplay that differs only in its key.
 */
#include "shop/characters/setactiverobot.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT(shop, setactiverobot);
