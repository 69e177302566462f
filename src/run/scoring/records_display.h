#pragma once
#include "platform/core/script.h"

namespace run {

// Shows the two records in the menu: the most coins of one run and the best distance score.
class RecordsDisplay final : public platform::Script {
public:
    platform::LabelRef bestScoreLabel, mostCoinsLabel;

    void fields(platform::Fields& f) override {
        f("block", bestScoreLabel);
        f("coin", mostCoinsLabel);
    }
    void start() override;

private:
    int mostCoins = 0;
    float bestScore = 0;
};

}  // namespace run
