#include "platform/core/surface_textures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {
namespace {

constexpr int kSize = 128;
constexpr float kTwoPi = 6.2831853f;

template <typename Shade>
Texture make(std::string name, Shade shade) {
    Texture t{std::move(name), kSize, kSize,
              std::vector<std::uint8_t>(std::size_t{kSize} * kSize * 4)};
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / kSize;
            const float v = (static_cast<float>(y) + 0.5f) / kSize;
            const float value = std::clamp(shade(u, v), 0.0f, 1.0f);
            std::uint8_t* p = &t.rgba[(std::size_t(y) * kSize + std::size_t(x)) * 4];
            // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, so this rounds
            p[0] = p[1] = p[2] = static_cast<std::uint8_t>(value * 255 + 0.5f);
            p[3] = 255;
        }
    return t;
}

// How much a line at the repeat's edge covers at `t` in [0, 1): a sharp core of `half` and a
// soft glow around it, wrapping over the edge.
float edgeLine(float t, float half) {
    const float d = std::min(t, 1 - t);
    const float core = std::clamp((half + 1.0f / kSize - d) * kSize, 0.0f, 1.0f);
    const float glow = 0.35f * std::exp(-d / (2.5f * half));
    return std::max(core, glow);
}

}  // namespace

Texture makeGridLines(std::string name) {
    return make(std::move(name), [](float u, float v) {
        const float lines = std::max(edgeLine(u, 0.02f), edgeLine(v, 0.02f));
        return 0.2f + 0.8f * lines;
    });
}

Texture makeWaterRipples(std::string name) {
    return make(std::move(name), [](float u, float v) {
        // Whole numbers of waves a repeat in both directions, so that the edges meet.
        const float a = std::sin(kTwoPi * (2 * u + 0.25f * std::sin(kTwoPi * (v + 0.1f))));
        const float b = std::sin(kTwoPi * (3 * v + 0.2f * std::sin(kTwoPi * 2 * u)));
        const float crest = std::clamp((0.5f * (a + b) - 0.45f) / 0.5f, 0.0f, 1.0f);
        return 0.78f + 0.22f * crest * crest;
    });
}

}  // namespace platform
