/*
 * Registers the rocket stock panel, whose behaviour comes from StockPanel.
 */
#include "boosters/rocket/destroyertime1.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT(boosters, destroyertime1);
