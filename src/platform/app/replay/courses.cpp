#include "platform/app/replay/courses.h"

#include <memory>

#include "platform/app/replay/recording.h"

namespace platform::replay {

void seedEachOpening(Engine& engine, std::uint64_t seed, std::uint64_t loadsBefore,
                     std::function<void(int, std::uint64_t)> heard) {
    // Kept by the hook itself, which lives as long as the engine.
    auto loads = std::make_shared<std::uint64_t>(loadsBefore);
    engine.onLevelBuilding([&engine, seed, loads, heard = std::move(heard)](int level) {
        if (heard) heard(level, *loads);
        engine.random().seed(visitSeed(seed, (*loads)++));
    });
}

}  // namespace platform::replay
