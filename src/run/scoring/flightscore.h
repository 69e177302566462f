#pragma once
#include "platform/core/script.h"
#include "run/scoring/die.h"

namespace run {

// On the run's score display: while a flight hides the runner, and with it the run script, the
// score shown goes on from the game clock as the kept score does, instead of standing still and
// jumping at the landing.
class flightscore final : public platform::Script {
public:
    platform::ScriptRef<die> run;

    void fields(platform::Fields& f) override { f("run", run); }
    void update() override;
};

}  // namespace run
