/*
 * Declares a button script with four object references. The bound names differ from the members:
 * "b1" to "b3" fill the characters, boosters and upgrades buttons in that order.
 */
#pragma once
// Closes the shop sub-menu.
#include "platform/ui/button_script.h"

namespace menu {

class CloseShopMenuButton final : public platform::ButtonScript {
public:
    platform::ObjectRef charactersButton, boostersButton, upgradesButton, backButton;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("b1", charactersButton);
        f("b2", boostersButton);
        f("b3", upgradesButton);
        f("back", backButton);
    }
    void TaskOnClick() override;
};

}  // namespace menu
