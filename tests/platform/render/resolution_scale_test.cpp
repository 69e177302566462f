// How big each quality draws the 3D world on a screen, and how a slow device lowers it.
#include "platform/render/resolution_scale.h"

#include <gtest/gtest.h>

#include "platform/render/quality.h"

namespace platform::render {
namespace {

TEST(ScenePictureSize, EachQualityDrawsTheWorldAtItsShareOfTheScreen) {
    struct Case {
        int level, width, height;
        PictureSize world;
    };
    const Case cases[] = {
        // The phone's reference size: Low smaller, the others whole.
        {0, 540, 960, {324, 576}},
        {1, 540, 960, {540, 960}},
        {2, 540, 960, {540, 960}},
        // A phone's full resolution: half of it each way, Low less.
        {0, 1080, 1920, {432, 768}},
        {1, 1080, 1920, {540, 960}},
        {2, 1080, 1920, {540, 960}},
        // Landscape: the short side is the height.
        {1, 1920, 1080, {960, 540}},
        // The browser on a 412x915 phone at a pixel ratio of 2.6.
        {1, 1071, 2379, {540, 1199}},
        // A screen smaller than the fewest pixels asked for is drawn whole, never enlarged.
        {1, 300, 500, {300, 500}},
        {0, 200, 300, {200, 300}},
    };
    for (const Case& c : cases) {
        const QualityProfile q = qualityProfile(c.level);
        EXPECT_EQ(scenePictureSize(c.width, c.height, q.resolution), c.world)
            << q.name << " " << c.width << "x" << c.height;
    }
}

TEST(ScenePictureSize, TheSettingsScaleAndTheFrontEndsLoweringMultiply) {
    ResolutionScales scales = kDefaultResolutionScales;
    scales[1] = {0.75f, 0};
    const QualityProfile medium = qualityProfile(1, scales);
    EXPECT_EQ(scenePictureSize(1080, 1920, medium.resolution), (PictureSize{810, 1440}));
    EXPECT_EQ(scenePictureSize(1080, 1920, medium.resolution, 0.5f), (PictureSize{405, 720}));
    // Never nothing, whatever the screen or the factor.
    EXPECT_EQ(scenePictureSize(0, 0, medium.resolution, 0), (PictureSize{1, 1}));
    EXPECT_EQ(scenePictureSize(1080, 1920, medium.resolution, 3), (PictureSize{810, 1440}));
}

void frames(AdaptiveScale& scale, double fps, double seconds) {
    for (double t = 0; t < seconds; t += 1 / fps) scale.frame(1 / fps);
}

TEST(AdaptiveScale, SlowFramesStepDownToHalfTheQualitysSizeAndNoFurther) {
    AdaptiveScale scale;
    EXPECT_FLOAT_EQ(scale.factor(), 1);
    frames(scale, 10, 1.05);
    EXPECT_FLOAT_EQ(scale.factor(), 0.8f);
    frames(scale, 10, 20);
    EXPECT_FLOAT_EQ(scale.factor(), AdaptiveScale::kLowest);
}

TEST(AdaptiveScale, SteadyFramesKeepTheSize) {
    AdaptiveScale scale;
    frames(scale, 40, 10);  // neither slow nor with room to spare
    EXPECT_FLOAT_EQ(scale.factor(), 1);
}

TEST(AdaptiveScale, FastFramesStepBackUpButNotToARecentlySlowSize) {
    AdaptiveScale scale;
    frames(scale, 10, 1.05);
    const float lowered = scale.factor();
    ASSERT_LT(lowered, 1);
    frames(scale, 60, 10);  // up again, but not to the full size: that was too slow just now
    EXPECT_GT(scale.factor(), lowered);
    EXPECT_LT(scale.factor(), 1);
    frames(scale, 60, 30);
    EXPECT_FLOAT_EQ(scale.factor(), 1);  // after half a minute it is tried again, capped at 1
}

TEST(AdaptiveScale, AStallIsNotThePaceOfDrawingAndAResetStartsOver) {
    AdaptiveScale scale;
    frames(scale, 60, 0.9);
    scale.frame(3.0);  // the tab was hidden
    frames(scale, 60, 0.9);
    EXPECT_FLOAT_EQ(scale.factor(), 1);
    frames(scale, 10, 5);
    EXPECT_LT(scale.factor(), 1);
    scale.reset();  // a new quality
    EXPECT_FLOAT_EQ(scale.factor(), 1);
}

}  // namespace
}  // namespace platform::render
