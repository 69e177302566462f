#pragma once
#include "platform/core/script.h"

namespace run {

// Shows one of two coin objects at random: `coin1` three times in four, `coin2` once in four.
class RandomPickupShow final : public platform::Script {
public:
    platform::ObjectRef usual, rare;

    void fields(platform::Fields& f) override {
        f("coin1", usual);
        f("coin2", rare);
    }
    void start() override;

private:
    int draw = 0;
};

}  // namespace run
