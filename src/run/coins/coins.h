#pragma once
#include "platform/core/script.h"

namespace run {

// An ordinary coin, collected by the runner's coin collector (tag "coin"): 1 coin, 2 with the
// doubler; character 11 gets 2 and 6.
class coins final : public platform::Script {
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
