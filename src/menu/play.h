#pragma once
// The resume button of the pause panel: undoes the pause and sets the time scale to exactly 1.
#include "platform/core/script.h"
#include "platform/ui/ui_element.h"

namespace menu {

class play final : public platform::Script {
public:
    platform::ButtonRef yourButton;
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
    void start() override;
    void TaskOnClick();
};

}  // namespace menu
