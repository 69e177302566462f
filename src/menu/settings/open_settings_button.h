#pragma once
// Opens the settings panel in place of the main menu buttons.
#include "platform/ui/button_script.h"

namespace menu {

class OpenSettingsButton final : public platform::ButtonScript {
public:
    platform::ObjectRef settingsButton, startButtons, shopButton, missionsButton, upgradesButton,
        soundOffButton, soundOnButton, languageButton, qualityButton, backdrop;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("set0", settingsButton);
        f("start0", startButtons);
        f("shop0", shopButton);
        f("miss0", missionsButton);
        f("upg0", upgradesButton);
        f("soundoff", soundOffButton);
        f("soundon", soundOnButton);
        f("language", languageButton);
        f("quality", qualityButton);
        f("ok", backdrop);
    }
    void TaskOnClick() override;
};

}  // namespace menu
