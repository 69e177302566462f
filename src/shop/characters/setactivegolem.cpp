#include "shop/characters/setactivegolem.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT(shop, setactivegolem);
