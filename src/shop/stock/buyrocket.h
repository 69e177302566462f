#pragma once
// Buys one rocket for 100. If the back key came up in the frame it starts, it hides b1 to b3.
#include "platform/ui/button_script.h"

namespace shop {

class buyrocket final : public platform::ButtonScript {
public:
    static constexpr int kPrice = 100;

    int money = 0;
    platform::ObjectRef but1, but2;  // wired by the level, never switched
    int rocket = 0;
    platform::ObjectRef b1, b2, b3;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("money", money);
        f("but1", but1);
        f("but2", but2);
        f("rocket", rocket);
        f("b1", b1);
        f("b2", b2);
        f("b3", b3);
    }
    void start() override;
    void TaskOnClick() override;
};

}  // namespace shop
