/*
 * Registers `beforeplayer` with the script registry and holds no logic.
 */
#include "shop/characters/beforeplayer.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT(shop, beforeplayer);
