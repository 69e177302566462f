/*
 * Registers DoublerPanel under the script name "destroyertime", not its class name.
 */
#include "boosters/doubler/doubler_panel.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT_AS(boosters, DoublerPanel, "destroyertime");
