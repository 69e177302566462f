#pragma once
#include "platform/core/script.h"

namespace run {

// Shows the player's money ("money") on its label, read afresh every frame.
class MoneyLabel final : public platform::Script {
public:
    platform::LabelRef label;

    void fields(platform::Fields& f) override { f("mon", label); }
    void start() override { show(); }
    void update() override { show(); }

private:
    void show();

    int money = 0;
};

}  // namespace run
