#pragma once
// Buys the lagoon map for 200: every frame the page shows its buy group until "lagoonset" is 1,
// then the lagoon's start button. With too little money a click shows the not-enough-money
// indicator and writes nothing.
#include "platform/ui/button_script.h"

namespace shop {

class LagoonBuyButton final : public platform::ButtonScript {
public:
    static constexpr int kPrice = 200;

    int money = 0;
    int owned = 0;
    platform::ObjectRef playGroup, buyGroup, noMoney;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("money", money);
        f("lagoonset", owned);
        f("play", playGroup);
        f("buy", buyGroup);
        f("nomoney", noMoney);
    }
    void update() override;
    void TaskOnClick() override;
};

}  // namespace shop
