#include "platform/core/track_textures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {
namespace {

constexpr int kAlong = 128;   // texels along the run (the block's length)
constexpr int kAcross = 512;  // texels across it (the block's 14 units of width)
constexpr float kWidth = 14;

float hash(int x, int y) {
    std::uint32_t h =
        static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

// Distance to the nearest of the lines at `every` units (offset by `offset`), in units.
float toLine(float at, float every, float offset) {
    const float t = std::fmod(at - offset + every * 100, every);
    return std::min(t, every - t);
}

// How much a line of half width `half` covers at a distance `d`, with a texel of soft edge.
float line(float d, float half, float texel) {
    return std::clamp((half + texel - d) / texel, 0.0f, 1.0f);
}

struct Tint {
    float r = 1, g = 1, b = 1;
};

template <typename Shade>
Texture make(std::string name, Shade shade, Tint tint = {}) {
    Texture t{std::move(name), kAlong, kAcross,
              std::vector<std::uint8_t>(std::size_t{kAlong} * kAcross * 4)};
    for (int y = 0; y < kAcross; ++y)
        for (int x = 0; x < kAlong; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / kAlong;
            const float across = (static_cast<float>(y) + 0.5f) / kAcross * kWidth - kWidth / 2;
            const float value = std::clamp(shade(u, across, x, y), 0.0f, 1.0f);
            std::uint8_t* p = &t.rgba[(std::size_t(y) * kAlong + std::size_t(x)) * 4];
            // Never negative, so adding a half and truncating rounds to nearest.
            // NOLINTBEGIN(bugprone-incorrect-roundings)
            p[0] = static_cast<std::uint8_t>(value * tint.r * 255 + 0.5f);
            p[1] = static_cast<std::uint8_t>(value * tint.g * 255 + 0.5f);
            p[2] = static_cast<std::uint8_t>(value * tint.b * 255 + 0.5f);
            // NOLINTEND(bugprone-incorrect-roundings)
            p[3] = 255;
        }
    return t;
}

// Light tiles with dark seams and faint lane lines, worn a little.
float tiles(float u, float across, int x, int y) {
    const float texelU = 1.0f / kAlong, texelX = kWidth / kAcross;
    // Two tiles a block along the run, seven across it.
    const float seamAcrossRun = std::max(line(std::min(u, 1 - u), 0.045f, texelU),
                                         0.7f * line(std::abs(u - 0.5f), 0.008f, texelU));
    const float seamAlongRun = 0.6f * line(toLine(across, 2, 1), 0.03f, texelX);
    const float laneMark = line(toLine(across, 2, 0), 0.05f, texelX) *
                           (std::abs(u - 0.25f) < 0.18f || std::abs(u - 0.75f) < 0.18f);
    const int tile = int(u * 2) * 16 + int(std::floor((across + 7) / 2));
    const float wear = 0.04f * (hash(x / 3, y / 3) - 0.5f) + 0.03f * (hash(tile, 7) - 0.5f);
    const float face = 0.86f + wear;
    return face + 0.14f * laneMark - 0.36f * std::max(seamAcrossRun, seamAlongRun);
}

}  // namespace

Texture makeTrackTiles(std::string name) {
    return make(std::move(name), tiles);
}

Texture makeSandTiles(std::string name) {
    return make(std::move(name), tiles, {1.0f, 0.9f, 0.72f});
}

Texture makeTrackGlow(std::string name) {
    return make(std::move(name), [](float u, float across, int x, int y) {
        const float texelU = 1.0f / kAlong, texelX = kWidth / kAcross;
        const float acrossRun = std::max(
            {line(std::min(u, 1 - u), 0.012f, texelU), line(std::abs(u - 0.5f), 0.008f, texelU)});
        const float alongRun = line(toLine(across, 1, 0.5f), 0.025f, texelX);
        const float glow = std::max(acrossRun, alongRun);
        const float face = 0.45f + 0.05f * (hash(x / 4, y / 4) - 0.5f);
        return face + (1 - face) * glow;
    });
}

}  // namespace platform
