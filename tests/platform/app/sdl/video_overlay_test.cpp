/*
 * Builds the overlay for a tall, a wide and a very narrow screen and checks its list of items. The
 * test relies on item order: the first item is the full-screen backdrop and the last is the close
 * button, while the labels between are found by their text.
 */
#include "platform/app/sdl/video_overlay.h"

#include <gtest/gtest.h>

namespace {

using platform::ShowingVideo;
using platform::Vec2;
using platform::sdl::VideoOverlay;

// The overlay covers the screen, counts down whole seconds and keeps its close button in the top
// right corner, whole, on screens of any shape.
TEST(VideoOverlay, CoversTheScreenCountsDownAndKeepsItsCloseButtonInTheCorner) {
    for (const Vec2 screen : {Vec2{540, 960}, Vec2{1920, 1080}, Vec2{320, 1400}}) {
        const VideoOverlay overlay(ShowingVideo{"rewardedVideo", 3.2, true}, screen);
        const auto& items = overlay.items();
        ASSERT_FALSE(items.empty());
        EXPECT_FLOAT_EQ(items.front().rect.width, screen.x);
        EXPECT_FLOAT_EQ(items.front().rect.height, screen.y);
        bool countdown = false, test = false;
        for (const auto& item : items)
            if (const auto* label = item.element->as<platform::Label>()) {
                // Whole seconds are rounded up, so 3.2 seconds left reads "4".
                countdown |= label->text == "4";
                test |= label->text == "Test video";
            }
        EXPECT_TRUE(countdown && test);
        const auto& close = items.back().rect;
        ASSERT_NE(items.back().element->as<platform::Button>(), nullptr);
        EXPECT_GE(close.x, screen.x * 0.5f);
        EXPECT_LE(close.x + close.width, screen.x);
        EXPECT_LE(close.y + close.height, screen.y);
        // The button's own centre must hit; the screen's centre must not, so a tap on the video
        // cannot close it.
        EXPECT_TRUE(overlay.hitsClose({close.x + close.width / 2, close.y + close.height / 2}));
        EXPECT_FALSE(overlay.hitsClose({screen.x / 2, screen.y / 2}));
    }
}

}  // namespace
