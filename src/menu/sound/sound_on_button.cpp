/*
 * Registers the class under the script name "sounder" instead of its own.
 */
#include "menu/sound/sound_on_button.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT_AS(menu, SoundOnButton, "sounder");
