#pragma once
// Buys the lagoon map for 200: every frame the page shows its buy group until "lagoonset" is 1,
// then the lagoon's start button. With too little money a click shows the not-enough-money
// indicator and writes nothing.
#include "platform/ui/button_script.h"

namespace shop {

class buylagon final : public platform::ButtonScript {
public:
    static constexpr int kPrice = 200;

    int money = 0;
    int lagoonset = 0;
    platform::ObjectRef play, buy, nomoney;

    void fields(platform::Fields& f) override {
        f("yourButton", yourButton);
        f("money", money);
        f("lagoonset", lagoonset);
        f("play", play);
        f("buy", buy);
        f("nomoney", nomoney);
    }
    void update() override;
    void TaskOnClick() override;
};

}  // namespace shop
