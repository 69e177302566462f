#pragma once
// The restart button of a run level: resets the run's keys and reloads the level at normal
// speed. Every fifth restart shows the default rewarded video, once one is ready.
#include "platform/ui/button_script.h"

namespace menu {

class RestartButton final : public platform::ButtonScript {
public:
    static constexpr int kRestartsPerVideo = 5;

    int effects = 0, turbospawner = 0, magnitspawner = 0, adsnumber = 0, restartsSinceVideo = 0,
        doubling = 0, runMusic = 0;
    int runCoins = 0, shaker = 0, fly = 0, floortap = 0, pastIntro = 0;

    void fields(platform::Fields& f) override {
        f("emiss", effects);
        f("turbospawner", turbospawner);
        f("magnitspawner", magnitspawner);
        f("adsnumber", adsnumber);
        f("reklama", restartsSinceVideo);
        f("mult", doubling);
        f("mus", runMusic);
        f("yourButton", yourButton);
        f("coin", runCoins);
        f("shaker", shaker);
        f("fly", fly);
        f("floortap", floortap);
        f("destroyermusic", pastIntro);
    }
    void start() override;
    void TaskOnClick() override;

private:
    void resetRun();
    void showVideoOnFifthRestart();
};

}  // namespace menu
