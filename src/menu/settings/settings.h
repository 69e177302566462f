#pragma once
// Opens the settings panel in place of the main menu buttons.
#include "platform/ui/button_script.h"

namespace menu {

class settings final : public platform::ButtonScript {
public:
    platform::ObjectRef set0, start0, shop0, miss0, upg0, soundoff, soundon, language, quality, ok;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("set0", set0);
        f("start0", start0);
        f("shop0", shop0);
        f("miss0", miss0);
        f("upg0", upg0);
        f("soundoff", soundoff);
        f("soundon", soundon);
        f("language", language);
        f("quality", quality);
        f("ok", ok);
    }
    void TaskOnClick() override;
};

}  // namespace menu
