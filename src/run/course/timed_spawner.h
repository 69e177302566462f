#pragma once
#include <vector>

#include "platform/core/script.h"

namespace run {

// What `Spawner` and `Spawner2` share: every `delayTimer` game seconds a copy of one of `cars` at
// a world x in the spawner's own range (not an offset from the spawner), on the spawner's line.
// With `flightPaced` the countdown also runs as much faster in a turbo flight ("fly" 1) as the
// flight is: a spawner that flies along with the runner then keeps its copies as close as on foot,
// so the course and its fences stay unbroken through a flight.
class TimedSpawner : public platform::Script {
public:
    std::vector<platform::TemplateRef> templates;
    float interval = 0;
    bool flightPaced = false;

    void fields(platform::Fields& f) override;
    void start() override { timer = interval; }
    void update() override;

protected:
    TimedSpawner(float minX, float maxX) : xMin(minX), xMax(maxX) {}

private:
    float xMin, xMax;
    int lastPick = 0;
    float timer = 0;
    int flightState = 0;
};

}  // namespace run
