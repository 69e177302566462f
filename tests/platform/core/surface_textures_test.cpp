// The repeating surface patterns: each meets itself across its edges, so that a wide surface
// tiled with it shows no seams, and each has the light and dark parts its materials rely on.
#include "platform/core/surface_textures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace platform {
namespace {

int at(const Texture& t, int x, int y) {
    return t.rgba[(std::size_t(y) * std::size_t(t.width) + std::size_t(x)) * 4];
}

// The largest step between neighbouring texels across the wrap, against the largest inside.
void expectSeamless(const Texture& t) {
    int inside = 0, across = 0;
    for (int i = 0; i < t.height; ++i)
        for (int x = 0; x + 1 < t.width; ++x) {
            inside = std::max(inside, std::abs(at(t, x, i) - at(t, x + 1, i)));
            inside = std::max(inside, std::abs(at(t, i, x) - at(t, i, x + 1)));
        }
    for (int i = 0; i < t.height; ++i) {
        across = std::max(across, std::abs(at(t, t.width - 1, i) - at(t, 0, i)));
        across = std::max(across, std::abs(at(t, i, t.height - 1) - at(t, i, 0)));
    }
    EXPECT_LE(across, inside) << t.name;
}

TEST(SurfaceTextures, GridLinesAreBrightAtTheEdgesOfARepeatAndDimInside) {
    const Texture t = makeGridLines("Grid-lines");
    ASSERT_EQ(t.width, t.height);
    ASSERT_EQ(t.rgba.size(), std::size_t(t.width) * t.height * 4);
    expectSeamless(t);
    const int mid = t.width / 2;
    EXPECT_GT(at(t, 0, mid), 240);            // a line along one edge...
    EXPECT_GT(at(t, mid, t.width - 1), 240);  // ...and the other
    EXPECT_LT(at(t, mid, mid), 70);           // the face between: dim, so it hardly glows
    EXPECT_LT(at(t, mid / 2, mid + 9), 70);
}

TEST(SurfaceTextures, WaterIsLightWithBrighterCrests) {
    const Texture t = makeWaterRipples("Water-ripples");
    expectSeamless(t);
    int lowest = 255, highest = 0, crests = 0;
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x) {
            const int v = at(t, x, y);
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
            crests += v > 230;
        }
    EXPECT_GT(lowest, 180);   // a colour tints it without going dark
    EXPECT_GT(highest, 240);  // crests catch the light
    const double share = double(crests) / (t.width * t.height);
    EXPECT_GT(share, 0.02);
    EXPECT_LT(share, 0.4);  // lines, not a bright sheet
}

}  // namespace
}  // namespace platform
