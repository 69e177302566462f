#pragma once
// Opens a list of the settings panel (the languages, or the quality levels) and hides the panel's
// ok button while it is open.
#include "platform/core/script.h"
#include "platform/ui/ui_element.h"

namespace menu {

class langon final : public platform::Script {
public:
    platform::ButtonRef yourButton;
    platform::ObjectRef langg, ok;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("langg", langg);
        f("ok", ok);
    }
    void start() override;
    void TaskOnClick();
};

}  // namespace menu
