/*
 * Registers Kasper's page script, which only gives CharacterDisplay its key and field name.
 */
#include "shop/characters/setactivekasper.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT(shop, setactivekasper);
