#pragma once
#include "platform/core/script.h"
#include "run/end/run_end.h"
#include "run/pace/moving.h"

namespace run {

// The run script's integer variant: its score counts the floor blocks touched, and a run end at
// an obstacle pays only the run's coins (no share of "schet", which it leaves as it is).
class die1 final : public platform::Script {
public:
    platform::ObjectRef diebutton, diebutton2, ad, cyl;
    platform::ScriptRef<moving> PCScript;
    platform::LabelRef scoretext, diescoretext;
    platform::ObjectRef score;
    platform::LabelRef numscore;
    platform::ObjectRef numscore1, pause;

    void fields(platform::Fields& f) override;
    void start() override;
    void onContact(platform::Object& other) override;

private:
    void scoreFloor(platform::Object& block);
    void endRun(platform::Object& obstacle);

    int adsnumber = 0;
    int floortap = 0;
    int schet = 0;
    int maxblock = 0;
    PurseCache purse;
};

}  // namespace run
