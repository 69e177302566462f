/*
 * Registers the class under the script name "soundoff" instead of its own.
 */
#include "menu/sound/sound_off_button.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT_AS(menu, SoundOffButton, "soundoff");
