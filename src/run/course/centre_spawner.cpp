/*
 * Registers CentreSpawner under the script name "Spawner2" instead of its own.
 */
#include "run/course/centre_spawner.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT_AS(run, CentreSpawner, "Spawner2");
