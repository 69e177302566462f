/*
 * Gives a button script references to its button and to four objects, each exposed through
 * `fields` under a string equal to its member name.
 */
#pragma once
// Closes the shop sub-menu.
#include "platform/core/script.h"
#include "platform/ui/ui_element.h"

namespace menu {

class backshop final : public platform::Script {
public:
    platform::ButtonRef yourButton;
    platform::ObjectRef b1, b2, b3, back;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("b1", b1);
        f("b2", b2);
        f("b3", b3);
        f("back", back);
    }
    void start() override;
    void TaskOnClick();
};

}  // namespace menu
