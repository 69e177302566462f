/*
 * Registers destroyertime as a script under its own class name.
 */
#include "boosters/doubler/destroyertime.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT(boosters, destroyertime);
