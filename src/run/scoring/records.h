#pragma once
#include "platform/core/script.h"

namespace run {

// Shows the two records in the menu: the most coins of one run and the best distance score.
class records final : public platform::Script {
public:
    platform::LabelRef block, coin;

    void fields(platform::Fields& f) override {
        f("block", block);
        f("coin", coin);
    }
    void start() override;

private:
    int maxcoin = 0;
    float maxblock = 0;
};

}  // namespace run
