#pragma once
// The resume button of the pause panel: undoes the pause; the run goes on at the time scale of
// exactly 1, after the countdown when one is wired (the slider centred, a moment to take it).
#include "menu/pause/resumecountdown.h"
#include "platform/ui/button_script.h"

namespace menu {

class play final : public platform::ButtonScript {
public:
    platform::ObjectRef pauzer, inter, indicator, levels, magn, shield, slider;
    platform::ScriptRef<resumecountdown> countdown;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("pauzer", pauzer);
        f("inter", inter);
        f("indicator", indicator);
        f("levels", levels);
        f("magn", magn);
        f("shield", shield);
        f("slider", slider);
        f("countdown", countdown);
    }
    void TaskOnClick() override;
};

}  // namespace menu
