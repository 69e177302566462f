#pragma once
// Buys one coin doubler for 50 and writes the new stock to the log.
#include "platform/ui/button_script.h"

namespace shop {

class DoublerBuyButton final : public platform::ButtonScript {
public:
    static constexpr int kPrice = 50;

    int money = 0;
    platform::ObjectRef row, icon;  // wired by the level, never switched
    int stock = 0;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("money", money);
        f("but1", row);
        f("but2", icon);
        f("coinmult", stock);
    }
    void TaskOnClick() override;
};

}  // namespace shop
