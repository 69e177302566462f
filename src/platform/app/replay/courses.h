#pragma once
// Each level opening draws its course from the game's seed and the number of openings before
// it (recording.h, visitSeed), so that a replay can begin at any opening with the same course.
#include <cstdint>
#include <functional>

#include "platform/core/engine.h"

namespace platform::replay {

// From now on, on `engine`: the first opening is number `loadsBefore`. `heard` (optional) hears
// of each opening first, with its level and number, before the course is seeded.
void seedEachOpening(Engine& engine, std::uint64_t seed, std::uint64_t loadsBefore,
                     std::function<void(int level, std::uint64_t loads)> heard = {});

}  // namespace platform::replay
