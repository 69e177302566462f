#include "run/course/edge_spawner.h"

#include "platform/core/script_registry.h"

DRIFT_SCRIPT(run, Spawner);
