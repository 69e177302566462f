/*
 * Registers the forward paging button under the level name "nextplayer".
 */
#include "shop/characters/next_character_button.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT_AS(shop, NextCharacterButton, "nextplayer");
