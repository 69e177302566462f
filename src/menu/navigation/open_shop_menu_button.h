#pragma once
// Opens the shop sub-menu (three buttons and its back button; `backshop` closes it again). The
// back key leads to the menu level.
#include "platform/ui/button_script.h"

namespace menu {

class OpenShopMenuButton final : public platform::ButtonScript {
public:
    platform::ObjectRef charactersButton, boostersButton, upgradesButton, backButton;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("but1", charactersButton);
        f("but2", boostersButton);
        f("but3", upgradesButton);
        f("back", backButton);
    }
    void update() override;
    void TaskOnClick() override;
};

}  // namespace menu
