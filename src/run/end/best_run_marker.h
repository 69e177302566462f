#pragma once
// Keeps the best run to watch again: when a run ends (the runner meets an obstacle) with a
// distance score above the best score the level began with, the front end keeps the run's input
// from the level's opening (the Replays service). A continue that ends higher still keeps the
// longer run. Sits on the runner, beside `die`. Reads "maxblock" when it starts and "floortap" at
// the crash; writes nothing.
#include "platform/core/script.h"

namespace run {

class BestRunMarker final : public platform::Script {
public:
    void start() override;
    void onContact(platform::Object& other) override;

private:
    float bestScore = 0;  // the best score to beat
    float score = 0;
};

}  // namespace run
