/*
 * Registers `nextplayer` with the script registry and holds no logic.
 */
#include "shop/characters/nextplayer.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT(shop, nextplayer);
