#pragma once
// A panel's close button: a click hides the panel's objects (`hide`), shows what the panel stood
// over (`show`) and, with `menu` set, brings the main menu's button set back as the menu's start
// picked it, the way the back key closes the panel.
#include <vector>

#include "menu/panels/menu_button_sets.h"
#include "platform/ui/button_script.h"

namespace menu {

class ClosePanelButton final : public platform::ButtonScript {
public:
    std::vector<platform::ObjectRef> hide, show;
    platform::ScriptRef<MenuButtonSets> buttonSets;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("hide", hide);
        f("show", show);
        f("menu", buttonSets);
    }
    void TaskOnClick() override;
};

}  // namespace menu
