#pragma once
// The tutorial's timeline: shows its hints at fixed moments of game time and then hands over to
// the run level, taking the tutorial's music along (8.55 s after the tutorial starts).
#include "platform/core/script.h"

namespace menu {

class TutorialTimeline final : public platform::Script {
public:
    platform::ObjectRef steerHint, coinsHint, avoidHint, readyHint;
    platform::ObjectRef music;

    void fields(platform::Fields& f) override {
        f("but", steerHint);
        f("exp1", coinsHint);
        f("expl2", avoidHint);
        f("but2", readyHint);
        f("music", music);
    }
    void start() override { startSequence(runHints()); }

private:
    platform::Sequence runHints();
};

}  // namespace menu
