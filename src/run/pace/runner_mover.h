#pragma once
#include "platform/core/script.h"

namespace run {

// The runner's forward mover: moves its object along its own z axis, `speed` × 4 units per
// game second, or `speed` × 9.2 during a turbo flight ("fly" 1). With `flightEdge` above 0 a
// flight keeps its object within that distance of x = 0: the runner, hidden then and touching
// no fence, flies over the course and not off it.
class RunnerMover final : public platform::Script {
public:
    float speed = 0;
    float flightEdge = 0;

    void fields(platform::Fields& f) override {
        f("speed", speed);
        f("flightEdge", flightEdge);
    }
    void update() override;

private:
    int flightState = 0;
};

}  // namespace run
