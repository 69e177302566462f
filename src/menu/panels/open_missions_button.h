#pragma once
// Opens the missions panel (the missions, the help text and the ok button) in place of the main
// menu buttons.
#include "menu/panels/main_buttons.h"
#include "platform/ui/button_script.h"

namespace menu {

class OpenMissionsButton final : public platform::ButtonScript {
public:
    platform::ObjectRef missionList;
    MainButtons mainButtons;
    platform::ObjectRef backdrop, help;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("missionbut", missionList);
        mainButtons.fields(f);
        f("ok", backdrop);
        f("faq", help);
    }
    void TaskOnClick() override;
};

}  // namespace menu
