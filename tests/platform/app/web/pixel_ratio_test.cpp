// The page's drawing-buffer ratio as frames come fast or slow.
#include "platform/app/web/pixel_ratio.h"

#include <gtest/gtest.h>

namespace platform::web {
namespace {

void frames(PixelRatio& ratio, double fps, double seconds) {
    for (double t = 0; t < seconds; t += 1 / fps) ratio.frame(1 / fps);
}

TEST(PixelRatio, StartsAtTheDevicesRatioOrTheLimit) {
    PixelRatio plain;
    EXPECT_DOUBLE_EQ(plain.current(2.6), 2.6);
    PixelRatio limited(2);
    EXPECT_DOUBLE_EQ(limited.current(2.6), 2);
    EXPECT_DOUBLE_EQ(limited.current(1.5), 1.5);
    PixelRatio odd;
    EXPECT_DOUBLE_EQ(odd.current(0.5), 1);  // a zoomed-out page still draws a pixel per pixel
}

TEST(PixelRatio, SlowFramesStepDownToOneAndNoFurther) {
    PixelRatio ratio;
    ratio.current(2.6);
    frames(ratio, 10, 1.05);
    EXPECT_NEAR(ratio.current(2.6), 2.6 * 0.8, 1e-9);
    frames(ratio, 10, 20);
    EXPECT_DOUBLE_EQ(ratio.current(2.6), 1);
}

TEST(PixelRatio, SteadyFramesKeepTheRatio) {
    PixelRatio ratio;
    ratio.current(3);
    frames(ratio, 40, 10);  // neither slow nor with room to spare
    EXPECT_DOUBLE_EQ(ratio.current(3), 3);
}

TEST(PixelRatio, FastFramesStepBackUpButNotToARecentlySlowRatio) {
    PixelRatio ratio;
    ratio.current(2.6);
    frames(ratio, 10, 1.05);
    const double lowered = ratio.current(2.6);
    ASSERT_LT(lowered, 2.6);
    frames(ratio, 60, 10);  // up again, but 2.6 was too slow ten seconds ago
    EXPECT_GT(ratio.current(2.6), lowered);
    EXPECT_LT(ratio.current(2.6), 2.6);
    frames(ratio, 60, 30);
    EXPECT_DOUBLE_EQ(ratio.current(2.6), 2.6);  // after half a minute it is tried again, capped
}

TEST(PixelRatio, AStallIsNotThePaceOfDrawing) {
    PixelRatio ratio;
    ratio.current(2);
    frames(ratio, 60, 0.9);
    ratio.frame(3.0);  // the tab was hidden
    frames(ratio, 60, 0.9);
    EXPECT_DOUBLE_EQ(ratio.current(2), 2);
}

TEST(PixelRatio, ANewDeviceRatioStartsOver) {
    PixelRatio ratio;
    ratio.current(2.6);
    frames(ratio, 10, 5);
    EXPECT_LT(ratio.current(2.6), 2.6);
    EXPECT_DOUBLE_EQ(ratio.current(2), 2);
}

}  // namespace
}  // namespace platform::web
