#pragma once
#include "platform/core/script.h"

namespace run {

// Carries the moving spawner forward along its own z axis, 4 × "speedX" units per game second,
// and 2.3 times as fast in a turbo flight ("fly" 1), as the runner goes: otherwise a flight or
// two would carry the runner past the spawner, and the scenery would be copied behind it.
class SceneryPacer final : public platform::Script {
public:
    void update() override;

private:
    float pace = 0;
    int flightState = 0;
};

}  // namespace run
