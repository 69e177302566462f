#pragma once
// Picks one of three music tracks, each with the same chance, when the level starts, once the
// game has passed the home button, a restart or the intro ("mus" is 1).
#include "platform/core/script.h"

namespace menu {

class randomsound final : public platform::Script {
public:
    int s = 0, mus = 0;
    platform::ObjectRef first, second, three;

    void fields(platform::Fields& f) override {
        f("s", s);
        f("mus", mus);
        f("first", first);
        f("second", second);
        f("three", three);
    }
    void start() override;
};

}  // namespace menu
