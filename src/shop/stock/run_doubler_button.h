#pragma once
// The run's doubler button: spends one coin doubler from the stock, so the coins of the rest of
// the run count double ("mult" 1), shows the stock left and then stops reacting for the rest of
// the level. An empty stock (0 or below) spends nothing.
#include "platform/ui/button_script.h"

namespace shop {

class RunDoublerButton final : public platform::ButtonScript {
public:
    int stock = 0;
    int doubling = 0;
    platform::LabelRef stockLabel;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("coinmult", stock);
        f("mult", doubling);
        f("moultiplayers", stockLabel);
    }
    void TaskOnClick() override;
};

}  // namespace shop
