// The notice a player sees while saving fails: said in every language, small, under the score and
// clear of the runner and the slider, and gone while saving works.
#include "platform/app/sdl/save_notice.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/app/sdl/desktop_game.h"
#include "platform/prefs/prefs.h"
#include "platform/text/text_table.h"

namespace {

using platform::Engine;
using platform::SaveProblem;
using platform::Vec2;
using platform::sdl::SaveNotice;

const std::filesystem::path kAssets = std::filesystem::path(DRIFT_TEST_DIR) / ".." / "assets";
constexpr const char* kKeys[] = {"notice.save_disk_full", "notice.save_read_only",
                                 "notice.save_failing"};

// The game hands the texts of its shown language over; English stands until it has.
TEST(SaveNotice, SaysWhySavingFailsInTheGamesLanguage) {
    EXPECT_EQ(SaveNotice::text(SaveProblem::DiskFull, nullptr),
              "Progress can't be saved: the disk is full");
    EXPECT_EQ(SaveNotice::text(SaveProblem::ReadOnly, nullptr),
              "Progress can't be saved: the save folder is read-only");
    EXPECT_EQ(SaveNotice::text(SaveProblem::None, nullptr), "");
    Engine engine;
    EXPECT_EQ(SaveNotice::text(SaveProblem::Other, &engine), "Progress can't be saved right now");
    engine.setFrontText("notice.save_disk_full", "Der Datenträger ist voll");
    EXPECT_EQ(SaveNotice::text(SaveProblem::DiskFull, &engine), "Der Datenträger ist voll");
}

// Every language has its own words for each problem, and English is what the notice falls back to.
TEST(SaveNotice, EveryLanguageHasItsWords) {
    const auto english = platform::text::loadTextTable(kAssets, "en").table;
    ASSERT_TRUE(english);
    EXPECT_EQ(*english->find(kKeys[0]), SaveNotice::text(SaveProblem::DiskFull, nullptr));
    EXPECT_EQ(*english->find(kKeys[1]), SaveNotice::text(SaveProblem::ReadOnly, nullptr));
    EXPECT_EQ(*english->find(kKeys[2]), SaveNotice::text(SaveProblem::Other, nullptr));
    for (const char* language : {"ru", "de", "zh", "fr", "es", "ja", "it"}) {
        SCOPED_TRACE(language);
        const auto table = platform::text::loadTextTable(kAssets, language).table;
        ASSERT_TRUE(table);
        for (const char* key : kKeys) {
            const std::string* text = table->find(key);
            ASSERT_NE(text, nullptr) << key;
            EXPECT_NE(*text, *english->find(key)) << key << " is not translated";
        }
    }
}

// A strip in the upper half of the screen, inside it, in portrait and landscape: the runner
// stands in the middle and the slider at the bottom.
TEST(SaveNotice, IsASmallStripUnderTheScoreAndNothingWhileSavingWorks) {
    SaveNotice notice;
    EXPECT_TRUE(notice.items(SaveProblem::None, nullptr, {412, 915}).empty());
    for (const Vec2 screen : {Vec2{412, 915}, Vec2{1071, 2379}, Vec2{915, 412}}) {
        SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
        const auto& items = notice.items(SaveProblem::DiskFull, nullptr, screen);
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
    const auto& items = notice.items(SaveProblem::DiskFull, nullptr, {412, 915});
    const auto* label = items.back().element->as<platform::Label>();
    ASSERT_NE(label, nullptr);
    EXPECT_GE(label->fontSize * items.back().scale, 12.0f);
}

}  // namespace

namespace {

// A window that plays without a save folder (a file stands where it should be, or it cannot be
// made) keeps nothing: the notice stays up for the whole session.
TEST(SaveNotice, IsShownWhileTheWindowPlaysWithoutASaveFolder) {
    platform::sdl::DesktopGame desktop({}, 1);
    EXPECT_EQ(desktop.game().engine().prefs().saveProblem(), SaveProblem::Other);
}

}  // namespace
