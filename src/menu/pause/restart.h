#pragma once
// The restart button of a run level: resets the run's keys and reloads the level at normal
// speed. Every fifth restart shows the default rewarded video, once one is ready.
#include "platform/ui/button_script.h"

namespace menu {

class restart final : public platform::ButtonScript {
public:
    static constexpr int kRestartsPerVideo = 5;

    int emiss = 0, turbospawner = 0, magnitspawner = 0, adsnumber = 0, reklama = 0, mult = 0,
        mus = 0;
    int coin = 0, shaker = 0, fly = 0, floortap = 0, destroyermusic = 0;

    void fields(platform::Fields& f) override {
        f("emiss", emiss);
        f("turbospawner", turbospawner);
        f("magnitspawner", magnitspawner);
        f("adsnumber", adsnumber);
        f("reklama", reklama);
        f("mult", mult);
        f("mus", mus);
        f("yourButton", yourButton);
        f("coin", coin);
        f("shaker", shaker);
        f("fly", fly);
        f("floortap", floortap);
        f("destroyermusic", destroyermusic);
    }
    void start() override;
    void TaskOnClick() override;

private:
    void resetRun();
    void showVideoOnFifthRestart();
};

}  // namespace menu
