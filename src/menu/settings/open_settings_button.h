#pragma once
// Opens the settings panel in place of the main menu buttons.
#include "menu/panels/main_buttons.h"
#include "platform/ui/button_script.h"

namespace menu {

class OpenSettingsButton final : public platform::ButtonScript {
public:
    MainButtons mainButtons;
    SettingsPanel settingsPanel;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        mainButtons.fields(f);
        settingsPanel.fields(f);
    }
    void TaskOnClick() override;
};

}  // namespace menu
