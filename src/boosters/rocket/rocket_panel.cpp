/*
 * Registers the rocket stock panel under the name "destroyertime1".
 */
#include "boosters/rocket/rocket_panel.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT_AS(boosters, RocketPanel, "destroyertime1");
