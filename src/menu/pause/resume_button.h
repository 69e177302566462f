#pragma once
// The resume button of the pause panel: undoes the pause; the run goes on at the time scale of
// exactly 1, after the countdown when one is wired (the slider centred, a moment to take it).
#include "menu/pause/resume_countdown.h"
#include "platform/ui/button_script.h"

namespace menu {

class ResumeButton final : public platform::ButtonScript {
public:
    platform::ObjectRef pausePanel, score, indicators, levelBadge, magnetIndicator, shieldIndicator,
        slider;
    platform::ScriptRef<ResumeCountdown> countdown;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("pauzer", pausePanel);
        f("inter", score);
        f("indicator", indicators);
        f("levels", levelBadge);
        f("magn", magnetIndicator);
        f("shield", shieldIndicator);
        f("slider", slider);
        f("countdown", countdown);
    }
    void TaskOnClick() override;
};

}  // namespace menu
