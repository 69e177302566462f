/*
 * Draws a random x and a random slot, then instantiates that slot's template on the spawner's
 * line.
 */
#include "run/course/spawn_pick.h"

#include "platform/core/engine.h"
#include "platform/core/random.h"

namespace run {

bool spawnPick(platform::Script& spawner, const std::vector<platform::TemplateRef>& cars,
               float xMin, float xMax, int& carNo) {
    platform::Engine& engine = spawner.engine();
    const platform::Transform& line = spawner.transform();
    const float x = engine.random().range(xMin, xMax);
    const platform::Vec3 at{x, line.position().y, line.position().z};
    // The range ignores the list's length: with three templates, picks 3 and 4 fail, though carNo
    // still changes.
    carNo = engine.random().range(0, kSpawnSlots);
    const auto slot = static_cast<std::size_t>(carNo);
    if (slot >= cars.size() || !cars[slot]) return false;
    engine.instantiate(*cars[slot], at, line.rotation());
    return true;
}

}  // namespace run
