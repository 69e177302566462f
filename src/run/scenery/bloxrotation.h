#pragma once
#include "platform/core/script.h"

namespace run {

// Scenery that spins about its own z axis, `a` degrees a game second.
class bloxrotation final : public platform::Script {
public:
    int a = 0;

    void fields(platform::Fields& f) override { f("a", a); }
    void update() override;
};

}  // namespace run
