#pragma once
// Opens the upgrades panel in place of the main menu buttons; the back key closes it (through
// the shield upgrade line of the panel).
#include "platform/ui/button_script.h"
#include "shop/upgrades/upgrades_panel.h"

namespace shop {

class OpenUpgradesButton final : public platform::ButtonScript {
public:
    UpgradesPanel panel;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        panel.fields(f);
    }
    void TaskOnClick() override { panel.show(true); }
};

}  // namespace shop
