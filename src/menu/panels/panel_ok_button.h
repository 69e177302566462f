#pragma once
// The ok button of the settings and missions panels: shows the main menu buttons again and hides
// the settings panel and the help text, whichever of them is open. The missions list stays (a
// `close` on the same button hides it).
#include "platform/ui/button_script.h"

namespace menu {

class PanelOkButton final : public platform::ButtonScript {
public:
    platform::ObjectRef startButtons, shopButton, missionsButton, upgradesButton, settingsButton,
        help, soundOffButton, soundOnButton, languageButton, qualityButton, backdrop;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("start0", startButtons);
        f("shop0", shopButton);
        f("miss0", missionsButton);
        f("upg0", upgradesButton);
        f("set0", settingsButton);
        f("faq", help);
        f("soundoff", soundOffButton);
        f("soundon", soundOnButton);
        f("language", languageButton);
        f("quality", qualityButton);
        f("ok", backdrop);
    }
    void TaskOnClick() override;
};

}  // namespace menu
