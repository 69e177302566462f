#pragma once
// The ok button of the settings and missions panels: shows the main menu buttons again and hides
// the settings panel and the help text, whichever of them is open. The missions list stays (a
// `close` on the same button hides it).
#include "menu/panels/main_buttons.h"
#include "platform/ui/button_script.h"

namespace menu {

class PanelOkButton final : public platform::ButtonScript {
public:
    MainButtons mainButtons;
    SettingsPanel settingsPanel;
    platform::ObjectRef help;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        mainButtons.fields(f);
        f("faq", help);
        settingsPanel.fields(f);
    }
    void TaskOnClick() override;
};

}  // namespace menu
