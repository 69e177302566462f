#pragma once
// An entry of the quality list: sets the platform's graphics quality level at once, closes the
// list and reloads the level.
#include "platform/ui/button_script.h"

namespace menu {

class graphics final : public platform::ButtonScript {
public:
    int qualitylevel = 0;
    platform::ObjectRef ok, grap;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("qualitylevel", qualitylevel);
        f("ok", ok);
        f("grap", grap);
    }
    void TaskOnClick() override;
};

}  // namespace menu
