/*
 * Registers Spawner2; its countdown and spawning are all inherited from TimedSpawner.
 */
#include "run/course/Spawner2.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT(run, Spawner2);
