/*
 * Registers the back paging button under the level name "beforeplayer".
 */
#include "shop/characters/previous_character_button.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT_AS(shop, PreviousCharacterButton, "beforeplayer");
