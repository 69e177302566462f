#pragma once
// Opens the buy panel; the back key closes it (`closebuy`).
#include "platform/ui/button_script.h"

namespace shop {

class OpenBoostersPanelButton final : public platform::ButtonScript {
public:
    platform::ObjectRef panel, b1, b2, b3, b4, b5, b6, b7, b8, backButton;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("but", panel);
        f("b1", b1);
        f("b2", b2);
        f("b3", b3);
        f("b4", b4);
        f("b5", b5);
        f("b6", b6);
        f("b7", b7);
        f("b8", b8);
        f("back", backButton);
    }
    void TaskOnClick() override;
};

}  // namespace shop
