#pragma once
#include "run/course/timed_spawner.h"

namespace run {

// Copies one of `cars` every `delayTimer` game seconds at x in [2, 5].
class Spawner final : public TimedSpawner {
public:
    Spawner() : TimedSpawner(2, 5) {}
};

}  // namespace run
