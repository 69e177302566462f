#pragma once
// Opens the shop sub-menu (three buttons and its back button; `backshop` closes it again). The
// back key leads to the menu level.
#include "platform/ui/button_script.h"

namespace levels {

class openshop final : public platform::ButtonScript {
public:
    platform::ObjectRef but1, but2, but3, back;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("but1", but1);
        f("but2", but2);
        f("but3", but3);
        f("back", back);
    }
    void update() override;
    void TaskOnClick() override;
};

}  // namespace levels
