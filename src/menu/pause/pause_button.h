#pragma once
// The pause button of a run level: freezes game time and swaps the run's controls for the pause
// panel. It also applies the sound switch in the run levels every frame. Until the game has
// passed a restart or the intro once ("destroyermusic"), there is no pause control and the run's
// home and count buttons do not react.
#include "platform/core/ui_element.h"
#include "platform/ui/button_script.h"

namespace menu {

class PauseButton final : public platform::ButtonScript {
public:
    platform::ObjectRef pausePanel, music, crashSound, coinSound, pauseSound;
    int soundChoice = 0;
    platform::ObjectRef score, indicators, levelBadge, magnetIndicator, shieldIndicator;
    int pastIntro = 0;
    platform::ButtonRef homeButton, pauseHomeButton;
    platform::ObjectRef slider;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("pauzer", pausePanel);
        f("track", music);
        f("s1", crashSound);
        f("s2", coinSound);
        f("s3", pauseSound);
        f("soundenable", soundChoice);
        f("inter", score);
        f("indicators", indicators);
        f("levels", levelBadge);
        f("magn", magnetIndicator);
        f("shit", shieldIndicator);
        f("destroyermusic", pastIntro);
        f("home", homeButton);
        f("count", pauseHomeButton);
        f("slider", slider);
    }
    void start() override;
    void update() override;
    void TaskOnClick() override;
};

}  // namespace menu
