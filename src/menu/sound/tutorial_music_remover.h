#pragma once
// Sits on the music the tutorial carries into later levels and removes it once the game has
// passed a restart or the intro ("destroyermusic" is 1).
#include "platform/core/script.h"

namespace menu {

class TutorialMusicRemover final : public platform::Script {
public:
    int pastIntro = 0;
    platform::ObjectRef music;

    void fields(platform::Fields& f) override {
        f("destroyermusic", pastIntro);
        f("music", music);
    }
    void update() override;
};

}  // namespace menu
