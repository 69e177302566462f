#pragma once
// The ok button of the settings and missions panels: shows the main menu buttons again and hides
// the settings panel and the help text, whichever of them is open. The missions list stays (a
// `close` on the same button hides it).
#include "platform/ui/button_script.h"

namespace menu {

class close1 final : public platform::ButtonScript {
public:
    platform::ObjectRef start0, shop0, miss0, upg0, set0, faq, soundoff, soundon, language, quality,
        ok;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("start0", start0);
        f("shop0", shop0);
        f("miss0", miss0);
        f("upg0", upg0);
        f("set0", set0);
        f("faq", faq);
        f("soundoff", soundoff);
        f("soundon", soundon);
        f("language", language);
        f("quality", quality);
        f("ok", ok);
    }
    void TaskOnClick() override;
};

}  // namespace menu
