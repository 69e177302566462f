#pragma once
// Opens the upgrades panel in place of the main menu buttons; the back key closes it (through
// the shield upgrade line of the panel).
#include "menu/upgrades_panel.h"
#include "platform/ui/button_script.h"

namespace menu {

class upgrading final : public platform::ButtonScript {
public:
    UpgradesPanel panel;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        panel.fields(f);
    }
    void TaskOnClick() override { panel.show(true); }
};

}  // namespace menu
