#pragma once
// Opens a list of the settings panel (the languages, or the quality levels) and hides the panel's
// ok button while it is open.
#include "platform/ui/button_script.h"

namespace menu {

class OpenListButton final : public platform::ButtonScript {
public:
    platform::ObjectRef list, okButton;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("langg", list);
        f("ok", okButton);
    }
    void TaskOnClick() override;
};

}  // namespace menu
