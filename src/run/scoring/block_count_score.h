#pragma once
#include "platform/core/script.h"
#include "run/end/run_end.h"
#include "run/pace/forward_mover.h"

namespace run {

// The run script's integer variant: its score counts the floor blocks touched, and a run end at
// an obstacle pays only the run's coins (no share of "schet", which it leaves as it is).
class BlockCountScore final : public platform::Script {
public:
    platform::ObjectRef endScreen, restartButton, continueButton, body;
    platform::ScriptRef<ForwardMover> runnerMover;
    platform::LabelRef scoreLabel, finalScoreLabel;
    platform::ObjectRef scoreDisplay;
    platform::LabelRef mirrorLabel;
    platform::ObjectRef steerHint, pauseButton;

    void fields(platform::Fields& f) override;
    void start() override;
    void onContact(platform::Object& other) override;

private:
    void scoreFloor(platform::Object& block);
    void endRun(platform::Object& obstacle);

    int continuesUsed = 0;
    int blocksTouched = 0;
    int floorSum = 0;
    int bestScore = 0;
    PurseCache purse;
};

}  // namespace run
