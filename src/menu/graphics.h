#pragma once
// An entry of the quality list: sets the platform's graphics quality level at once, closes the
// list and reloads the level.
#include "platform/core/script.h"
#include "platform/ui/ui_element.h"

namespace menu {

class graphics final : public platform::Script {
public:
    platform::ButtonRef yourButton;
    int qualitylevel = 0;
    platform::ObjectRef ok, grap;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("qualitylevel", qualitylevel);
        f("ok", ok);
        f("grap", grap);
    }
    void start() override;
    void TaskOnClick();
};

}  // namespace menu
