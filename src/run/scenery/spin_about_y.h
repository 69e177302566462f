#pragma once
#include "platform/core/script.h"

namespace run {

// Scenery and pick-ups that spin about their own y axis, `a` degrees a game second.
class SpinAboutY final : public platform::Script {
public:
    int degreesPerSecond = 0;

    void fields(platform::Fields& f) override { f("a", degreesPerSecond); }
    void update() override;
};

}  // namespace run
