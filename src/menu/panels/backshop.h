/*
 * Declares a button script whose whole setup is four object references bound by name; it keeps no
 * record of whether they are showing.
 */
#pragma once
// Closes the shop sub-menu.
#include "platform/ui/button_script.h"

namespace menu {

class backshop final : public platform::ButtonScript {
public:
    platform::ObjectRef b1, b2, b3, back;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("b1", b1);
        f("b2", b2);
        f("b3", b3);
        f("back", back);
    }
    void TaskOnClick() override;
};

}  // namespace menu
