#pragma once
// Buys one rocket for 100. If the back key came up in the frame it starts, it hides b1 to b3.
#include "platform/ui/button_script.h"

namespace shop {

class RocketBuyButton final : public platform::ButtonScript {
public:
    static constexpr int kPrice = 100;

    int money = 0;
    platform::ObjectRef row, icon;  // wired by the level, never switched
    int stock = 0;
    platform::ObjectRef panel, doublerRow, rocketRow;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("money", money);
        f("but1", row);
        f("but2", icon);
        f("rocket", stock);
        f("b1", panel);
        f("b2", doublerRow);
        f("b3", rocketRow);
    }
    void start() override;
    void TaskOnClick() override;
};

}  // namespace shop
