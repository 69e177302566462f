/*
 * Keeps the score going on frames where the run script exists but its object is inactive.
 */
#include "run/scoring/flightscore.h"

#include "platform/core/object.h"
#include "platform/core/script_registry.h"

namespace run {

void flightscore::update() {
    die* script = run.get();
    if (script && !script->object().activeInHierarchy()) script->keepScore();
}

}  // namespace run

DRIFT_SCRIPT(run, flightscore);
