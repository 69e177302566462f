/*
 * Registers the script; its click handling is inherited from SoundButton.
 */
#include "menu/sound/sounder.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT(menu, sounder);
