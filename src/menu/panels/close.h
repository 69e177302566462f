/*
 * Declares a button script that holds one object reference, bound as "closeobject", and acts on it
 * only when clicked.
 */
#pragma once
// Hides one object.
#include "platform/ui/button_script.h"

namespace menu {

class close final : public platform::ButtonScript {
public:
    platform::ObjectRef closeobject;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("closeobject", closeobject);
    }
    void TaskOnClick() override;
};

}  // namespace menu
