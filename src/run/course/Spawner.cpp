/*
 * Registers Spawner, whose behaviour comes from TimedSpawner with its own x range.
 */
#include "run/course/Spawner.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT(run, Spawner);
