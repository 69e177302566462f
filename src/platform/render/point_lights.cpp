/*
 * Picks the point lights closest to a camera position and flattens them into the float arrays the
 * shaders take, leaving unused slots at zero.
 */
#include "platform/render/point_lights.h"

#include <algorithm>

namespace platform::render {

NearestLights nearestLights(const std::vector<PointLight>& lights, Vec3 eye) {
    std::array<PointLight, kMaxPointLights> nearest{};
    // Sorts at most kMaxPointLights lights into the local array and leaves the caller's list
    // untouched; with two lights, end stops after the second and count becomes 2.
    const auto end =
        std::partial_sort_copy(lights.begin(), lights.end(), nearest.begin(), nearest.end(),
                               [&](const PointLight& a, const PointLight& b) {
                                   return length(a.position - eye) < length(b.position - eye);
                               });
    NearestLights chosen;
    chosen.count = static_cast<int>(end - nearest.begin());
    for (std::size_t i = 0; i < static_cast<std::size_t>(chosen.count); ++i) {
        const PointLight& l = nearest[i];
        // Light 2 starts at float 8 here and at float 6 in color.
        float* position = &chosen.position[4 * i];
        float* color = &chosen.color[3 * i];
        position[0] = l.position.x;
        position[1] = l.position.y;
        position[2] = l.position.z;
        position[3] = std::max(l.range, 1e-3f);  // the shaders divide by it
        color[0] = l.color.r;
        color[1] = l.color.g;
        color[2] = l.color.b;
    }
    return chosen;
}

}  // namespace platform::render
