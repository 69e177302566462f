/*
 * Registers the script class cyberbuy under its own name, adding no behaviour here.
 */
#include "shop/maps/cyberbuy.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT(shop, cyberbuy);
