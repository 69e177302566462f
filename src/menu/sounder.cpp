/*
 * Registers the class, whose click handling is inherited from `SoundButton`.
 */
#include "menu/sounder.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT(menu, sounder);
