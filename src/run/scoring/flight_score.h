#pragma once
#include "platform/core/script.h"
#include "run/scoring/run_score.h"

namespace run {

// On the run's score display: while a flight hides the runner, and with it the run script, the
// score shown goes on from the game clock as the kept score does, instead of standing still and
// jumping at the landing.
class FlightScore final : public platform::Script {
public:
    platform::ScriptRef<RunScore> runScore;

    void fields(platform::Fields& f) override { f("run", runScore); }
    void update() override;
};

}  // namespace run
