#pragma once
#include "platform/core/script.h"

namespace run {

// Scenery that spins about its own y axis the way of the last drag ("b"): 50 degrees a game
// second one way after a left drag, the other way after a right drag, not at all before any drag.
class DragWaySpin final : public platform::Script {
public:
    void update() override;

private:
    int dragWay = 0;
};

}  // namespace run
