#pragma once
#include <vector>

#include "platform/core/script.h"

namespace testkit {

// Moves its object by `velocity` world units per game second.
class mover final : public platform::Script {
public:
    std::vector<float> velocity{0, 0, 1};

    void fields(platform::Fields& f) override { f("velocity", velocity); }
    void update() override;
};

}  // namespace testkit
