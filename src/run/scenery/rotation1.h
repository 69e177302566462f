#pragma once
#include "platform/core/script.h"

namespace run {

// Scenery and pick-ups that spin about their own y axis, `a` degrees a game second.
class rotation1 final : public platform::Script {
public:
    int a = 0;

    void fields(platform::Fields& f) override { f("a", a); }
    void update() override;
};

}  // namespace run
