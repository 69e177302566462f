/*
 * Registers EdgeSpawner under the script name "Spawner" instead of its own.
 */
#include "run/course/edge_spawner.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT_AS(run, EdgeSpawner, "Spawner");
