#pragma once
#include "platform/core/script.h"

namespace run {

// A bonus coin, collected by the runner's bonus collector (tag "coinx4"): 3 coins, 6 with the
// doubler; character 11 gets 6 and 12.
class coinsx4 final : public platform::Script {
public:
    platform::ObjectRef particle;

    void fields(platform::Fields& f) override { f("particle", particle); }
    void onContact(platform::Object& other) override;

private:
    int coin = 0;
    int selectplayer = 0;
    int mult = 0;
};

}  // namespace run
