#pragma once
#include "run/course/timed_spawner.h"

namespace run {

// Copies one of `cars` every `delayTimer` game seconds at x in [2, 5].
class EdgeSpawner final : public TimedSpawner {
public:
    EdgeSpawner() : TimedSpawner(2, 5) {}
};

}  // namespace run
