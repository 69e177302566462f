/*
 * Registers menu::upgrading so that a level can place it by name.
 */
#include "shop/upgrades/upgrading.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT(menu, upgrading);
