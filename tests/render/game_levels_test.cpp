// Pictures of the game's own levels, as `runner shot` makes them: each one is a real scene (not
// blank, its own sky, the ground below it) with its HUD where a player looks for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "render_test_support.h"

namespace {

using render_test::Picture;
using render_test::Scratch;
using Region = Picture::Region;

// Handed to the runner through DRIFT_ASSETS, so these pictures come from the game's own assets and
// not from the small set the other render tests use.
const render_test::fs::path kGameAssets = render_test::fs::path(DRIFT_SOURCE_DIR) / "assets";

// Regions are given as left, top, right, bottom. This strip ends at 0.03, just above the distance
// digits that begin at 0.035, so the HUD's white does not pull the sky's mean colour.
const Region kSkyStrip{0.0, 0.0, 1.0, 0.03};
const Region kGroundBelowRunner{0.05, 0.75, 0.95, 0.85};
const Region kDistanceDigits{0.35, 0.035, 0.65, 0.1};
const Region kSliderTrack{0.05, 0.895, 0.95, 0.94};
const Region kMenuPlayButton{0.25, 0.34, 0.75, 0.41};
const Region kMenuTitle{0.2, 0.06, 0.8, 0.12};

// The slider's knob: a light grey, whatever the scene behind it.
bool knobGrey(int r, int g, int b) {
    // The first test asks for brightness, the second for lack of colour: (200, 205, 210) passes
    // with a spread of 10, while (255, 220, 200) fails with a spread of 55.
    return std::min({r, g, b}) > 190 && std::max({r, g, b}) - std::min({r, g, b}) < 30;
}

bool orange(int r, int g, int b) {
    return r > 200 && g > 120 && g < 200 && b < 90;
}

// Straight-line distance in RGB with channels from 0 to 255: (100, 100, 100) and (130, 140, 100)
// are 50 apart.
double distance(const render_test::Rgb& a, const render_test::Rgb& b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) +
                     (a.b - b.b) * (a.b - b.b));
}

// Takes the pictures once for the whole suite, since each one costs a run of the program. The
// tests only read the shared maps, so they can run in any order.
class GameLevelPictures : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new Scratch;
        // A test may only ask for levels in this list; picture() fails for any other number.
        for (int level : {0, 1, 3, 4, 5, 6}) {
            const auto file = dir_->path() / ("level" + std::to_string(level) + ".png");
            const auto r = render_test::run({"shot", "--level", std::to_string(level), "--seconds",
                                             "3", "--seed", "5", "--out", file.string()},
                                            {{"DRIFT_ASSETS", kGameAssets.string()}}, *dir_);
            // Kept even when no picture comes out, so that picture() can show why. The exit status
            // is not checked here: a run that failed to draw is noticed when a test asks for its
            // picture.
            errors_[level] = r.err;
            if (auto p = Picture::load(file)) pictures_.emplace(level, *p);
        }
    }
    static void TearDownTestSuite() {
        pictures_.clear();
        delete dir_;
    }
    // Uses EXPECT because gtest's ASSERT macros need a function returning void. The null result
    // therefore has to be stopped by the caller's own ASSERT_TRUE before it is used.
    static const Picture* picture(int level) {
        const auto it = pictures_.find(level);
        EXPECT_NE(it, pictures_.end()) << "no picture of level " << level << ": " << errors_[level];
        return it == pictures_.end() ? nullptr : &it->second;
    }

    static inline Scratch* dir_ = nullptr;
    static inline std::map<int, Picture> pictures_;
    static inline std::map<int, std::string> errors_;
};

TEST_F(GameLevelPictures, EveryLevelIsASceneWithItsSkyAboveTheGround) {
    for (int level : {0, 1, 3, 4, 5, 6}) {
        const Picture* p = picture(level);
        ASSERT_TRUE(p);
        EXPECT_EQ(errors_[level].find("magenta"), std::string::npos) << errors_[level];
        EXPECT_GT(p->lumaSpread(), 20) << "level " << level;
        EXPECT_GT(p->paletteSize(), 100u) << "level " << level;
        EXPECT_GT(distance(p->mean(kSkyStrip), p->mean(kGroundBelowRunner)), 40)
            << "level " << level << ": the ground looks like the sky";
    }
}

TEST_F(GameLevelPictures, EachMapHasASkyOfItsOwn) {
    const int maps[] = {1, 3, 4, 6};
    for (int a : maps)
        for (int b : maps) {
            // Takes each pair once and never compares a level with itself: four maps give six
            // pairs.
            if (a >= b) continue;
            const Picture* pa = picture(a);
            const Picture* pb = picture(b);
            ASSERT_TRUE(pa && pb);
            EXPECT_GT(distance(pa->mean(kSkyStrip), pb->mean(kSkyStrip)), 25)
                << "levels " << a << " and " << b;
        }
}

TEST_F(GameLevelPictures, RunsShowTheDistanceAtTheTopAndTheSteeringSliderAtTheBottom) {
    // Level 0 is left out because it is the menu, whose own regions are checked in the next test.
    for (int level : {1, 3, 4, 5, 6}) {
        const Picture* p = picture(level);
        ASSERT_TRUE(p);
        // The share is bounded on both sides: too little white means no digits, too much means a
        // solid block instead of text.
        const double digits = p->share(kDistanceDigits, render_test::nearWhite);
        EXPECT_GT(digits, 0.05) << "level " << level;
        EXPECT_LT(digits, 0.6) << "level " << level;
        EXPECT_GT(p->share(kSliderTrack, knobGrey), 0.03) << "level " << level;
    }
}

TEST_F(GameLevelPictures, TheMenuShowsItsTitleAndPlayButton) {
    const Picture* p = picture(0);
    ASSERT_TRUE(p);
    EXPECT_GT(p->share(kMenuPlayButton, orange), 0.5);
    const double title = p->share(kMenuTitle, render_test::nearWhite);
    EXPECT_GT(title, 0.05);
    EXPECT_LT(title, 0.6);
}

// The upgrades panel opened by a tap, as a player opens it: with 700 money the magnet's next
// level (1000) is out of reach and its price warns; the turbo's (150) is not.
bool warningRed(int r, int g, int b) {
    // The differences keep white and yellowish text out: (255, 200, 60) is bright in red but only
    // 55 above green, so it fails.
    return r > 200 && r - g > 80 && r - b > 100;
}

TEST(UpgradesPanelPicture, ATapOpensThePanelWhereAnUnaffordablePriceWarns) {
    Scratch dir;
    const auto file = dir.path() / "upgrades.png";
    const auto r =
        render_test::run({"shot", "--level", "0", "--seconds", "0.5", "--tap", "Menu/Upgrades",
                          "--prefs", "money=700,magn=1", "--out", file.string()},
                         {{"DRIFT_ASSETS", kGameAssets.string()}}, dir);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto p = Picture::load(file);
    ASSERT_TRUE(p);
    // Both boxes span the same columns and differ only in their rows, one for each price.
    const Region magnetPrice{0.55, 0.23, 0.69, 0.27}, turboPrice{0.55, 0.355, 0.69, 0.395};
    EXPECT_GT(p->share(magnetPrice, warningRed), 0.03);
    // An exact comparison is fine here, as no hits at all gives exactly zero.
    EXPECT_EQ(p->share(turboPrice, warningRed), 0.0);
    EXPECT_LT(p->share(kMenuPlayButton, orange), 0.05) << "the panel covers the menu";
}

TEST(UpgradesPanelPicture, ATapAFingerCouldNotMakeMakesNoPicture) {
    Scratch dir;
    const auto file = dir.path() / "x.png";
    const auto r = render_test::run(
        {"shot", "--level", "0", "--tap", "Menu/MagnetRow/MagnetUpgrade", "--out", file.string()},
        {{"DRIFT_ASSETS", kGameAssets.string()}}, dir);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("a finger cannot press it: it is inactive"), std::string::npos) << r.err;
    // The scratch folder is new for this test, so a file here could only come from the refused
    // run.
    EXPECT_FALSE(render_test::fs::exists(file));
}

}  // namespace
