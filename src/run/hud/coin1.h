#pragma once
#include "platform/core/script.h"

namespace run {

// Shows the run's coins ("coin") on its label, read afresh every frame.
class coin1 final : public platform::Script {
public:
    platform::LabelRef coins;

    void fields(platform::Fields& f) override { f("coins", coins); }
    void start() override { show(); }
    void update() override { show(); }

private:
    void show();

    int coin = 0;
};

}  // namespace run
