#pragma once
// The resume button of the pause panel: undoes the pause and sets the time scale to exactly 1.
#include "platform/ui/button_script.h"

namespace menu {

class play final : public platform::ButtonScript {
public:
    platform::ObjectRef pauzer, inter, indicator, levels, magn, shield, slider;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("pauzer", pauzer);
        f("inter", inter);
        f("indicator", indicator);
        f("levels", levels);
        f("magn", magn);
        f("shield", shield);
        f("slider", slider);
    }
    void TaskOnClick() override;
};

}  // namespace menu
