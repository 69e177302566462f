#pragma once
// Opens a list of the settings panel (the languages, or the quality levels) and hides the panel's
// ok button while it is open.
#include "platform/ui/button_script.h"

namespace menu {

class langon final : public platform::ButtonScript {
public:
    platform::ObjectRef langg, ok;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("langg", langg);
        f("ok", ok);
    }
    void TaskOnClick() override;
};

}  // namespace menu
