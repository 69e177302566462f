#pragma once
// The point lights a camera draws with: the shaders take a few, so the nearest to the camera light
// the scene and the rest are left out. Chosen once per camera, uploaded to every program as is.
#include <array>
#include <cstddef>
#include <vector>

#include "platform/base/math.h"

namespace platform::render {

struct PointLight {
    Vec3 position;
    Color color;  // already multiplied by the light's intensity
    float range;
};

// As many as the shaders' light arrays hold.
inline constexpr std::size_t kMaxPointLights = 4;

// The chosen lights, nearest first, laid out as the shaders' uniform arrays take them.
struct NearestLights {
    int count = 0;
    std::array<float, 4 * kMaxPointLights> position{};  // x, y, z and the range (above 0)
    std::array<float, 3 * kMaxPointLights> color{};     // r, g, b
};

NearestLights nearestLights(const std::vector<PointLight>& lights, Vec3 eye);

}  // namespace platform::render
