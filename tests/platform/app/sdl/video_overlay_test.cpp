#include "platform/app/sdl/video_overlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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
                countdown |= label->text == "4";
                test |= label->text == "Test";
            }
        EXPECT_TRUE(countdown && test);
        const auto& close = items.back().rect;
        ASSERT_NE(items.back().element->as<platform::Button>(), nullptr);
        EXPECT_GE(close.x, screen.x * 0.5f);
        EXPECT_LE(close.x + close.width, screen.x);
        EXPECT_LE(close.y + close.height, screen.y);
        EXPECT_TRUE(overlay.hitsClose({close.x + close.width / 2, close.y + close.height / 2}));
        EXPECT_FALSE(overlay.hitsClose({screen.x / 2, screen.y / 2}));
    }
}

// The screen never names the placement, keeps one title whether or not it is a test, says that
// closing early gives no reward, and speaks the game's language once the game has set its texts.
TEST(VideoOverlay, ShowsOneTitleNoPlacementAndWarnsThatClosingEarlyPaysNothing) {
    const auto labels = [](const VideoOverlay& overlay) {
        std::vector<std::string> texts;
        for (const auto& item : overlay.items())
            if (const auto* label = item.element->as<platform::Label>())
                texts.push_back(label->text);
            else if (const auto* button = item.element->as<platform::Button>())
                texts.push_back(button->label);
        return texts;
    };
    for (const char* placement : {"rewardedVideo", "defaultVideo", "rewardedVideo3"})
        for (const bool testMode : {false, true}) {
            const auto texts =
                labels(VideoOverlay(ShowingVideo{placement, 2, testMode}, {540, 960}));
            EXPECT_EQ(std::count(texts.begin(), texts.end(), "Video"), 1);
            for (const auto& t : texts) EXPECT_EQ(t.find("Video", 1), std::string::npos) << t;
            EXPECT_NE(std::find(texts.begin(), texts.end(),
                                "Close it before the end and there is no reward"),
                      texts.end());
        }
    platform::Engine engine;
    engine.setFrontText("video.title", "Видео");
    engine.setFrontText("video.close", "Закрыть");
    const auto texts =
        labels(VideoOverlay(ShowingVideo{"rewardedVideo", 2, false}, {540, 960}, &engine));
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Видео"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Закрыть"), texts.end());
}

}  // namespace
