/*
 * Calls the run script's keepScore() on frames where its object is inactive; an active one is left
 * alone.
 */
#include "run/scoring/flight_score.h"

#include "platform/core/object.h"
#include "platform/core/script_registry.h"

namespace run {

void FlightScore::update() {
    RunScore* script = runScore.get();
    if (script && !script->object().activeInHierarchy()) script->keepScore();
}

}  // namespace run

DRIFT_SCRIPT_AS(run, FlightScore, "flightscore");
