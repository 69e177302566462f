#pragma once
#include "run/course/timed_spawner.h"

namespace run {

// Copies one of `cars` every `delayTimer` game seconds at x in [-3, 3].
class Spawner2 final : public TimedSpawner {
public:
    Spawner2() : TimedSpawner(-3, 3) {}
};

}  // namespace run
