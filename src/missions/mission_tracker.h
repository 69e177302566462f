#pragma once
// Counts a run towards the missions, from what the run already tells: the distance score
// ("floortap"), the run's coins ("coin"), the rocket stock ("rocket") falling at a launch, the
// continue ("adsnumber" turning 1), a fast phase or enemy wave ending ("speed" back to the normal
// pace), the steering slider's value and the end screen coming up at a crash. It sits on an object
// that stays active through flights (the HUD's canvas); the contacts are `missioncontacts`'. A run
// counts once as played, at its first crash; a continued run is the same run. The run level it
// is in says the map the run was on.
#include "platform/core/script.h"

namespace missions {

class MissionTracker final : public platform::Script {
public:
    platform::ObjectRef endScreen;  // active while the run stands crashed
    platform::ObjectRef steer;      // the steering slider

    void fields(platform::Fields& f) override;
    void start() override;
    void update() override;

private:
    void watchRun(bool running);
    void watchSteering(bool running);
    float sliderValue() const;

    bool primed_ = false;
    bool crashedBefore_ = false;
    bool wasCrashed_ = false;
    int coin_ = 0;
    int rocket_ = 0;
    int adsnumber_ = 0;
    bool fastPhase_ = false;
    float steerValue_ = 0;
    double stillSince_ = 0;
};

}  // namespace missions
