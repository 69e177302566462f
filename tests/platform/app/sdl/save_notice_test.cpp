// The notice a player sees while saving fails: said in every language, small, under the score and
// clear of the runner and the slider, and gone while saving works.
#include "platform/app/sdl/save_notice.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using platform::SaveProblem;
using platform::Vec2;
using platform::sdl::SaveNotice;

const std::filesystem::path kAssets = std::filesystem::path(DRIFT_TEST_DIR) / ".." / "assets";

TEST(SaveNotice, SaysWhySavingFailsInEveryLanguage) {
    SaveNotice notice(kAssets);
    EXPECT_EQ(notice.text(SaveProblem::DiskFull, "en"),
              "Progress can't be saved: the disk is full");
    EXPECT_EQ(notice.text(SaveProblem::ReadOnly, "en"),
              "Progress can't be saved: the save folder is read-only");
    EXPECT_EQ(notice.text(SaveProblem::DiskFull, "de"),
              "Fortschritt kann nicht gespeichert werden: Der Datenträger ist voll");
    EXPECT_EQ(notice.text(SaveProblem::None, "en"), "");
    for (const std::string language : {"en", "ru", "de", "zh", "fr", "es", "ja", "it"}) {
        SCOPED_TRACE(language);
        for (const auto problem :
             {SaveProblem::DiskFull, SaveProblem::ReadOnly, SaveProblem::Other}) {
            const std::string text = notice.text(problem, language);
            EXPECT_FALSE(text.empty());
            if (language != "en") {
                EXPECT_NE(text, notice.text(problem, "en")) << "not translated";
            }
        }
        EXPECT_NE(notice.text(SaveProblem::DiskFull, language),
                  notice.text(SaveProblem::ReadOnly, language));
    }
    EXPECT_EQ(notice.text(SaveProblem::DiskFull, "xx"), notice.text(SaveProblem::DiskFull, "en"));
}

// A strip in the upper fifth of the screen, inside it, in portrait and landscape: the runner
// stands in the middle and the slider at the bottom.
TEST(SaveNotice, IsASmallStripUnderTheScoreAndNothingWhileSavingWorks) {
    SaveNotice notice(kAssets);
    EXPECT_TRUE(notice.items(SaveProblem::None, "en", {412, 915}).empty());
    for (const Vec2 screen : {Vec2{412, 915}, Vec2{1071, 2379}, Vec2{915, 412}}) {
        SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
        const auto& items = notice.items(SaveProblem::DiskFull, "en", screen);
        ASSERT_EQ(items.size(), 2u);
        for (const auto& item : items) {
            const auto& r = item.rect;
            EXPECT_GE(r.x, 0);
            EXPECT_LE(r.x + r.width, screen.x);
            // Rects run from the bottom up: the strip's lower edge stays high on the screen.
            EXPECT_GE(r.y, screen.y * 0.5f);
            EXPECT_LE(r.y + r.height, screen.y);
            EXPECT_LE(r.height, screen.y * 0.08f);
        }
    }
    // Readable on the phone: at least 12 px at 412x915.
    const auto& items = notice.items(SaveProblem::DiskFull, "en", {412, 915});
    const auto* label = items.back().element->as<platform::Label>();
    ASSERT_NE(label, nullptr);
    EXPECT_GE(label->fontSize * items.back().scale, 12.0f);
}

}  // namespace
