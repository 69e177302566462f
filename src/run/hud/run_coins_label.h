#pragma once
#include "platform/core/script.h"

namespace run {

// Shows the run's coins ("coin") on its label, read afresh every frame.
class RunCoinsLabel final : public platform::Script {
public:
    platform::LabelRef label;

    void fields(platform::Fields& f) override { f("coins", label); }
    void start() override { show(); }
    void update() override { show(); }

private:
    void show();

    int runCoins = 0;
};

}  // namespace run
