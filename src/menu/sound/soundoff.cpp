/*
 * Registers the script, whose fields and click handling are SoundButton's own.
 */
#include "menu/sound/soundoff.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT(menu, soundoff);
