#pragma once
// Picks one of three music tracks, each with the same chance, when the level starts, once the
// game has passed the home button, a restart or the intro ("mus" is 1).
#include "platform/core/script.h"

namespace menu {

class RandomTrack final : public platform::Script {
public:
    int pick = 0, runMusic = 0;
    platform::ObjectRef track1, track2, track3;

    void fields(platform::Fields& f) override {
        f("s", pick);
        f("mus", runMusic);
        f("first", track1);
        f("second", track2);
        f("three", track3);
    }
    void start() override;
};

}  // namespace menu
