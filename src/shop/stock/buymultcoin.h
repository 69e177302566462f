#pragma once
// Buys one coin doubler for 50 and writes the new stock to the log.
#include "platform/ui/button_script.h"

namespace shop {

class buymultcoin final : public platform::ButtonScript {
public:
    static constexpr int kPrice = 50;

    int money = 0;
    platform::ObjectRef but1, but2;  // wired by the level, never switched
    int coinmult = 0;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("money", money);
        f("but1", but1);
        f("but2", but2);
        f("coinmult", coinmult);
    }
    void TaskOnClick() override;
};

}  // namespace shop
