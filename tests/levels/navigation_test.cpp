// The moves between levels: the home, shop and skip buttons, and the back key.
#include <gtest/gtest.h>

#include <functional>

#include "menu/language/language_entry.h"
#include "menu/navigation/back_key_to_menu.h"
#include "menu/navigation/home_button.h"
#include "menu/navigation/open_shop_menu_button.h"
#include "menu/navigation/shop_button.h"
#include "menu/navigation/skip_intro_button.h"
#include "menu/navigation/start_intro_button.h"
#include "menu/pause/restart_button.h"
#include "menu/settings/quality_entry.h"
#include "menu/tutorial/restart_tutorial_button.h"
#include "menu/tutorial/start_tutorial_button.h"
#include "menu/tutorial/tutorial_timeline.h"
#include "shop/maps/start_run_button.h"
#include "shop/stock/boosters_panel_back_key.h"
#include "state/keys.h"
#include "state/level.h"
#include "support/fixture.h"

namespace {

using testing_support::Fixture;

class NavigationTest : public Fixture {
protected:
    // A button carrying T, wired as a level would; the click comes a frame after it started.
    template <class T>
    void clickButtonWith() {
        auto& button = makeButton("Button");
        attach<T>(button, {{"yourButton", button}});
        frames();
        click(button);
    }
    template <class T>
    void pressBackWith() {
        attach<T>(make("Keys"));
        frames();
        pressBack();
        releaseBack();
    }
};

TEST_F(NavigationTest, HomeClearsTheRunsEffectsAndOpensTheMenuAtNormalSpeed) {
    prefs().setInt(keys::mult, 1);
    prefs().setInt(keys::emiss, 1);
    engine.setTimeScale(0);  // paused
    auto& home = makeButton("Home");
    attach<menu::HomeButton>(home, {{"yourButton", home}});
    frames();
    click(home);
    frames();
    EXPECT_EQ(levels.loads, std::vector<int>{state::level::kMenu});
    EXPECT_EQ(prefs().getInt(keys::mult, -1), 0);
    EXPECT_EQ(prefs().getInt(keys::emiss, -1), 0);
    EXPECT_EQ(prefs().getInt(keys::mus, -1), 1);
    EXPECT_FLOAT_EQ(engine.timeScale(), 1);
    EXPECT_FALSE(prefs().find("destroyermusic"));  // only a restart or the intro sets it
}

// Every move of the menu side of the game, from a level with index kFrom and at a time scale of
// 0.5: the level it asks for, and whether it sets the time scale to 1 or keeps it.
TEST_F(NavigationTest, EveryMoveLoadsItsLevelAndOnlyHomeRestartAndTheTutorialSetNormalSpeed) {
    constexpr int kFrom = state::level::kLagoonRun;  // so that a reload shows as a load of 3
    constexpr float kKept = 0.5f;
    struct Move {
        const char* name;
        std::function<void()> make;
        int loads;
        float timeScale;
    };
    const Move moves[] = {
        {"menu", [this] { clickButtonWith<menu::HomeButton>(); }, state::level::kMenu, 1},
        {"startback", [this] { pressBackWith<menu::BackKeyToMenu>(); }, state::level::kMenu, kKept},
        {"openshop back key", [this] { pressBackWith<menu::OpenShopMenuButton>(); },
         state::level::kMenu, kKept},
        {"shop", [this] { clickButtonWith<menu::ShopButton>(); }, state::level::kShop, kKept},
        {"next", [this] { clickButtonWith<menu::SkipIntroButton>(); }, state::level::kRun, kKept},
        {"startfirst", [this] { clickButtonWith<menu::StartIntroButton>(); }, state::level::kIntro,
         kKept},
        {"startgame", [this] { clickButtonWith<menu::StartTutorialButton>(); },
         state::level::kTutorial, kKept},
        {"learning1",
         [this] {
             attach<menu::TutorialTimeline>(make("Tutorial"));
             for (int i = 0; i < 100000 && levels.loads.empty(); ++i) frames();
         },
         state::level::kRun, 1},
        {"start", [this] { clickButtonWith<shop::StartRunButton>(); }, state::level::kRun, kKept},
        {"restart", [this] { clickButtonWith<menu::RestartButton>(); }, kFrom, 1},
        {"restartlearn", [this] { clickButtonWith<menu::RestartTutorialButton>(); }, kFrom, kKept},
        {"graphics", [this] { clickButtonWith<menu::QualityEntry>(); }, kFrom, kKept},
        {"langset", [this] { clickButtonWith<menu::LanguageEntry>(); }, kFrom, kKept},
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(move.name);
        engine.loadLevelNow(kFrom);  // also clears the objects of the move before
        levels.loads.clear();
        engine.setTimeScale(kKept);
        move.make();
        frames();  // the load takes effect at the start of the next frame
        EXPECT_EQ(levels.loads, std::vector<int>{move.loads});
        EXPECT_EQ(engine.levelIndex(), move.loads);
        EXPECT_FLOAT_EQ(engine.timeScale(), move.timeScale);
    }
}

// The buy panel's back key hides the panel and moves nowhere.
TEST_F(NavigationTest, TheBuyPanelsBackKeyLoadsNothing) {
    pressBackWith<shop::BoostersPanelBackKey>();
    frames(2);
    EXPECT_TRUE(levels.loads.empty());
}

TEST_F(NavigationTest, TheBackKeyMovesWhenItGoesDownNotWhileHeldOrWhenItComesUp) {
    struct Case {
        const char* name;
        std::function<void()> add;
    };
    const Case cases[] = {
        {"startback", [this] { attach<menu::BackKeyToMenu>(make("Keys")); }},
        {"openshop", [this] { attach<menu::OpenShopMenuButton>(make("Keys")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.loadLevelNow(state::level::kShop);
        levels.loads.clear();
        engine.queueBack(true);  // already down before the script's level opened
        frames();
        c.add();
        frames(3);  // held
        releaseBack();
        frames(2);
        EXPECT_TRUE(levels.loads.empty());
        pressBack();
        frames();
        EXPECT_EQ(levels.loads, std::vector<int>{state::level::kMenu});
        releaseBack();
    }
}

TEST_F(NavigationTest, SkippingTheIntroEndsCarriedMusicAndKeepsTheTimeScale) {
    engine.setTimeScale(0.5f);
    auto& skip = makeButton("Skip");
    attach<menu::SkipIntroButton>(skip, {{"yourButton", skip}});
    frames();
    click(skip);
    frames();
    EXPECT_EQ(levels.loads, std::vector<int>{state::level::kRun});
    EXPECT_EQ(prefs().getInt(keys::destroyermusic, 0), 1);
    EXPECT_EQ(prefs().getInt(keys::mus, 0), 1);
    EXPECT_FLOAT_EQ(engine.timeScale(), 0.5f);
}

TEST_F(NavigationTest, TheShopButtonOpensTheShopLevel) {
    auto& shopButton = makeButton("Shop");
    attach<menu::ShopButton>(shopButton, {{"yourButton", shopButton}});
    frames();
    click(shopButton);
    frames();
    EXPECT_EQ(levels.loads, std::vector<int>{state::level::kShop});
}

// The load happens after the frame of the click: the handler's writes land first, and a button
// that is not interactable does nothing.
TEST_F(NavigationTest, ALockedHomeButtonDoesNotMove) {
    auto& home = makeButton("Home");
    attach<menu::HomeButton>(home, {{"yourButton", home}});
    frames();
    buttonOf(home).interactable = false;
    click(home);
    frames();
    EXPECT_TRUE(levels.loads.empty());
    EXPECT_FALSE(prefs().find("mus"));
}

TEST_F(NavigationTest, TwoBackKeyScriptsInOneFrameLoadTheMenuOnce) {
    auto& keysObject = make("Navigation");
    attach<menu::BackKeyToMenu>(keysObject);
    auto& shopButton = makeButton("ShopMenu");
    attach<menu::OpenShopMenuButton>(shopButton, {{"yourButton", shopButton}});
    frames();
    pressBack();
    frames();
    EXPECT_EQ(levels.loads, std::vector<int>{state::level::kMenu});
}

// The key's object survives the loads here, so that a repeated request would show.
TEST_F(NavigationTest, HoldingTheBackKeyMovesOnceAndTheNextPressMovesAgain) {
    auto& keysObject = make("Navigation");
    keysObject.setSurvivesLoads(true);
    attach<menu::BackKeyToMenu>(keysObject);
    frames();
    pressBack();
    frames(5);  // held
    EXPECT_EQ(levels.loads.size(), 1u);
    releaseBack();
    frames(2);
    EXPECT_EQ(levels.loads.size(), 1u);
    pressBack();
    frames();
    EXPECT_EQ(levels.loads, (std::vector<int>{state::level::kMenu, state::level::kMenu}));
}

TEST_F(NavigationTest, TheShopSubMenuOpensWithItsBackButton) {
    auto& shopButton = makeButton("Shop");
    auto& but1 = make("Characters");
    auto& but2 = make("Boosters");
    auto& but3 = make("Upgrades");
    auto& back = make("Back");
    for (auto* o : {&but1, &but2, &but3, &back}) o->setActive(false);
    attach<menu::OpenShopMenuButton>(shopButton, {{"yourButton", shopButton},
                                                  {"but1", but1},
                                                  {"but2", but2},
                                                  {"but3", but3},
                                                  {"back", back}});
    frames();
    click(shopButton);
    for (auto* o : {&but1, &but2, &but3, &back}) EXPECT_TRUE(o->activeSelf()) << o->name();
    EXPECT_TRUE(levels.loads.empty());
}

}  // namespace
