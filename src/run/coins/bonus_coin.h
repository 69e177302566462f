#pragma once
#include "platform/core/script.h"

namespace run {

// A bonus coin, collected by the runner's bonus collector (tag "coinx4"): 3 coins, 6 with the
// doubler; character 11 gets 6 and 12.
class BonusCoin final : public platform::Script {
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
