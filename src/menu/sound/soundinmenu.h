#pragma once
// The sound switch of the menu level, applied every frame: sound on keeps the menu music active,
// sound off silences the master volume (the music object stays active).
#include "platform/core/script.h"

namespace menu {

class soundinmenu final : public platform::Script {
public:
    int soundenable = 0;
    platform::ObjectRef track;

    void fields(platform::Fields& f) override {
        f("soundenable", soundenable);
        f("track", track);
    }
    void update() override;
};

}  // namespace menu
