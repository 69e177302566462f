#pragma once
#include "platform/core/script.h"

namespace run {

// Shows one of two coin objects at random: `coin1` three times in four, `coin2` once in four.
class randomcoin final : public platform::Script {
public:
    platform::ObjectRef coin1, coin2;

    void fields(platform::Fields& f) override {
        f("coin1", coin1);
        f("coin2", coin2);
    }
    void start() override;

private:
    int coinrand = 0;
};

}  // namespace run
