// The course's floor patterns: the sand tiles are the grey tiles' pattern in the colour of sand,
// so that the trodden grey a block is painted with darkens sand instead of turning it to concrete.
#include "platform/core/track_textures.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(TrackTextures, SandTilesKeepTheTilePatternInAWarmColour) {
    const Texture grey = makeTrackTiles("Track-tiles");
    const Texture sand = makeSandTiles("Sand-tiles");
    ASSERT_EQ(sand.width, grey.width);
    ASSERT_EQ(sand.height, grey.height);
    ASSERT_EQ(sand.rgba.size(), grey.rgba.size());
    for (std::size_t i = 0; i < sand.rgba.size(); i += 4) {
        const int value = grey.rgba[i];
        ASSERT_EQ(grey.rgba[i + 1], value);                        // the grey tiles are truly grey
        EXPECT_NEAR(sand.rgba[i], value, 1) << "texel " << i / 4;  // red carries the pattern
        ASSERT_GE(sand.rgba[i], sand.rgba[i + 1]);
        ASSERT_GT(sand.rgba[i + 1], sand.rgba[i + 2]);
        // Blue well below red on every texel, seams included, so that any grey tint stays warm.
        EXPECT_LT(sand.rgba[i + 2], 0.8 * sand.rgba[i] + 1) << "texel " << i / 4;
        EXPECT_EQ(sand.rgba[i + 3], 255);
    }
}

}  // namespace
}  // namespace platform
