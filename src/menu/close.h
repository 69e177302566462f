/*
 * `start` registers `TaskOnClick` on the button, and a click then deactivates `closeobject`;
 * `fields` exposes both references by name.
 */
#pragma once
// Hides one object.
#include "platform/core/script.h"
#include "platform/ui/ui_element.h"

namespace menu {

class close final : public platform::Script {
public:
    platform::ButtonRef yourButton;
    platform::ObjectRef closeobject;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("closeobject", closeobject);
    }
    void start() override;
    void TaskOnClick();
};

}  // namespace menu
