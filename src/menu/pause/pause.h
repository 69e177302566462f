#pragma once
// The pause button of a run level: freezes game time and swaps the run's controls for the pause
// panel. It also applies the sound switch in the run levels every frame. Until the game has
// passed a restart or the intro once ("destroyermusic"), there is no pause control and the run's
// home and count buttons do not react.
#include "platform/core/ui_element.h"
#include "platform/ui/button_script.h"

namespace menu {

class pause final : public platform::ButtonScript {
public:
    platform::ObjectRef pauzer, track, s1, s2, s3;
    int soundenable = 0;
    platform::ObjectRef inter, indicators, levels, magn, shit;
    int destroyermusic = 0;
    platform::ButtonRef home, count;
    platform::ObjectRef slider;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("pauzer", pauzer);
        f("track", track);
        f("s1", s1);
        f("s2", s2);
        f("s3", s3);
        f("soundenable", soundenable);
        f("inter", inter);
        f("indicators", indicators);
        f("levels", levels);
        f("magn", magn);
        f("shit", shit);
        f("destroyermusic", destroyermusic);
        f("home", home);
        f("count", count);
        f("slider", slider);
    }
    void start() override;
    void update() override;
    void TaskOnClick() override;
};

}  // namespace menu
