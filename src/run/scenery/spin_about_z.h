#pragma once
#include "platform/core/script.h"

namespace run {

// Scenery that spins about its own z axis, `a` degrees a game second.
class SpinAboutZ final : public platform::Script {
public:
    int degreesPerSecond = 0;

    void fields(platform::Fields& f) override { f("a", degreesPerSecond); }
    void update() override;
};

}  // namespace run
