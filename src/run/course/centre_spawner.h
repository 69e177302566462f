#pragma once
#include "run/course/timed_spawner.h"

namespace run {

// Copies one of `cars` every `delayTimer` game seconds at x in [-3, 3].
class CentreSpawner final : public TimedSpawner {
public:
    CentreSpawner() : TimedSpawner(-3, 3) {}
};

}  // namespace run
