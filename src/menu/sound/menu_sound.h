#pragma once
// The sound switch of the menu level, applied every frame: sound on keeps the menu music active,
// sound off silences the master volume (the music object stays active).
#include "platform/core/script.h"

namespace menu {

class MenuSound final : public platform::Script {
public:
    int choice = 0;
    platform::ObjectRef music;

    void fields(platform::Fields& f) override {
        f("soundenable", choice);
        f("track", music);
    }
    void update() override;
};

}  // namespace menu
