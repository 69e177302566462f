#pragma once
// The tutorial's timeline: shows its hints at fixed moments of game time and then hands over to
// the run level, taking the tutorial's music along (8.55 s after the tutorial starts).
#include "platform/core/script.h"

namespace menu {

class learning1 final : public platform::Script {
public:
    platform::ObjectRef but, exp1, expl2, but2;
    platform::ObjectRef music;

    void fields(platform::Fields& f) override {
        f("but", but);
        f("exp1", exp1);
        f("expl2", expl2);
        f("but2", but2);
        f("music", music);
    }
    void start() override { startSequence(learn()); }

private:
    platform::Sequence learn();
};

}  // namespace menu
