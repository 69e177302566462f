/*
 * Declares a button script with one object reference; the member `hidden` is filled from the field
 * named "closeobject".
 */
#pragma once
// Hides one object.
#include "platform/ui/button_script.h"

namespace menu {

class HideButton final : public platform::ButtonScript {
public:
    platform::ObjectRef hidden;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("closeobject", hidden);
    }
    void TaskOnClick() override;
};

}  // namespace menu
