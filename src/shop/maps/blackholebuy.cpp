/*
 * Registers the script class blackholebuy under its own name, adding no behaviour here.
 */
#include "shop/maps/blackholebuy.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT(shop, blackholebuy);
