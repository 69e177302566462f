#pragma once
// One spawn of the course spawners: a copy of a random template on the spawner's line.
#include <vector>

#include "platform/core/script.h"

namespace run {

// The spawners pick among the first five templates of their list.
inline constexpr int kSpawnSlots = 5;

// Copies cars[i], i random in [0, 5), at (x random in [xMin, xMax], the spawner's world y and z)
// with the spawner's world rotation; `carNo` = i. False when the pick names no template, so
// the spawner tries again next frame.
bool spawnPick(platform::Script& spawner, const std::vector<platform::TemplateRef>& cars,
               float xMin, float xMax, int& carNo);

}  // namespace run
