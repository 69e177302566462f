#pragma once
// Opens the missions panel (the missions, the help text and the ok button) in place of the main
// menu buttons.
#include "platform/ui/button_script.h"

namespace menu {

class OpenMissionsButton final : public platform::ButtonScript {
public:
    platform::ObjectRef missionList, startButtons, shopButton, missionsButton, upgradesButton,
        settingsButton, backdrop, help;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("missionbut", missionList);
        f("start0", startButtons);
        f("shop0", shopButton);
        f("miss0", missionsButton);
        f("upg0", upgradesButton);
        f("set0", settingsButton);
        f("ok", backdrop);
        f("faq", help);
    }
    void TaskOnClick() override;
};

}  // namespace menu
