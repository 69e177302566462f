#pragma once
// Opens the boosters panel; the back key closes it (`closebuy`).
#include "platform/ui/button_script.h"
#include "shop/stock/boosters_panel.h"

namespace shop {

class OpenBoostersPanelButton final : public platform::ButtonScript {
public:
    BoostersPanel panel;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        panel.fields(f);
    }
    void TaskOnClick() override { panel.show(true); }
};

}  // namespace shop
