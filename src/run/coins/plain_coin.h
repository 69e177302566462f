#pragma once
#include "platform/core/script.h"

namespace run {

// An ordinary coin, collected by the runner's coin collector (tag "coin"): 1 coin, 2 with the
// doubler; character 11 gets 2 and 6.
class PlainCoin final : public platform::Script {
public:
    platform::ObjectRef pickupEffect;

    void fields(platform::Fields& f) override { f("particle", pickupEffect); }
    void onContact(platform::Object& other) override;

private:
    int runCoins = 0;
    int character = 0;
    int doubler = 0;
};

}  // namespace run
