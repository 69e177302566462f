#pragma once
// Opens the missions panel (the missions, the help text and the ok button) in place of the main
// menu buttons.
#include "platform/ui/button_script.h"

namespace menu {

class mission final : public platform::ButtonScript {
public:
    platform::ObjectRef missionbut, start0, shop0, miss0, upg0, set0, ok, faq;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("missionbut", missionbut);
        f("start0", start0);
        f("shop0", shop0);
        f("miss0", miss0);
        f("upg0", upg0);
        f("set0", set0);
        f("ok", ok);
        f("faq", faq);
    }
    void TaskOnClick() override;
};

}  // namespace menu
