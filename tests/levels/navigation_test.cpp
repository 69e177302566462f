// The moves between levels: the home, shop and skip buttons, and the back key.
#include <gtest/gtest.h>

#include "../menu/script_fixture.h"
#include "levels/menu.h"
#include "levels/next.h"
#include "levels/openshop.h"
#include "levels/shop.h"
#include "levels/startback.h"
#include "state/keys.h"
#include "state/levels.h"

namespace {

using testing_support::ScriptFixture;

class NavigationTest : public ScriptFixture {};

TEST_F(NavigationTest, HomeClearsTheRunsEffectsAndOpensTheMenuAtNormalSpeed) {
    prefs().setInt(keys::mult, 1);
    prefs().setInt(keys::emiss, 1);
    engine().setTimeScale(0);  // paused
    auto& home = makeButton("Home");
    attach<levels::menu>(home, [&](auto& s) { s.yourButton = buttonRef(home); });
    frames();
    click(home);
    frames();
    EXPECT_EQ(levels.loads, std::vector<int>{levels::kMenu});
    EXPECT_EQ(prefs().getInt(keys::mult, -1), 0);
    EXPECT_EQ(prefs().getInt(keys::emiss, -1), 0);
    EXPECT_EQ(prefs().getInt(keys::mus, -1), 1);
    EXPECT_FLOAT_EQ(engine().timeScale(), 1);
    EXPECT_FALSE(prefs().find("destroyermusic"));  // only a restart or the intro sets it
}

TEST_F(NavigationTest, SkippingTheIntroEndsCarriedMusicAndKeepsTheTimeScale) {
    engine().setTimeScale(0.5f);
    auto& skip = makeButton("Skip");
    attach<levels::next>(skip, [&](auto& s) { s.yourButton = buttonRef(skip); });
    frames();
    click(skip);
    frames();
    EXPECT_EQ(levels.loads, std::vector<int>{levels::kRun});
    EXPECT_EQ(prefs().getInt(keys::destroyermusic, 0), 1);
    EXPECT_EQ(prefs().getInt(keys::mus, 0), 1);
    EXPECT_FLOAT_EQ(engine().timeScale(), 0.5f);
}

TEST_F(NavigationTest, TheShopButtonOpensTheShopLevel) {
    auto& shopButton = makeButton("Shop");
    attach<levels::shop>(shopButton, [&](auto& s) { s.yourButton = buttonRef(shopButton); });
    frames();
    click(shopButton);
    frames();
    EXPECT_EQ(levels.loads, std::vector<int>{levels::kShop});
}

// The load happens after the frame of the click: the handler's writes land first, and a button
// that is not interactable does nothing.
TEST_F(NavigationTest, ALockedHomeButtonDoesNotMove) {
    auto& home = makeButton("Home");
    attach<levels::menu>(home, [&](auto& s) { s.yourButton = buttonRef(home); });
    frames();
    buttonOf(home).interactable = false;
    click(home);
    frames();
    EXPECT_TRUE(levels.loads.empty());
    EXPECT_FALSE(prefs().find("mus"));
}

TEST_F(NavigationTest, TwoBackKeyScriptsInOneFrameLoadTheMenuOnce) {
    auto& keysObject = make("Navigation");
    attach<levels::startback>(keysObject);
    auto& shopButton = makeButton("ShopMenu");
    attach<levels::openshop>(shopButton, [&](auto& s) { s.yourButton = buttonRef(shopButton); });
    frames();
    pressBack();
    frames();
    EXPECT_EQ(levels.loads, std::vector<int>{levels::kMenu});
}

// The key's object survives the loads here, so that a repeated request would show.
TEST_F(NavigationTest, HoldingTheBackKeyMovesOnceAndTheNextPressMovesAgain) {
    auto& keysObject = make("Navigation");
    keysObject.setSurvivesLoads(true);
    attach<levels::startback>(keysObject);
    frames();
    pressBack();
    frames(5);  // held
    EXPECT_EQ(levels.loads.size(), 1u);
    releaseBack();
    frames(2);
    EXPECT_EQ(levels.loads.size(), 1u);
    pressBack();
    frames();
    EXPECT_EQ(levels.loads, (std::vector<int>{levels::kMenu, levels::kMenu}));
}

TEST_F(NavigationTest, TheShopSubMenuOpensWithItsBackButton) {
    auto& shopButton = makeButton("Shop");
    auto& but1 = make("Characters");
    auto& but2 = make("Boosters");
    auto& but3 = make("Upgrades");
    auto& back = make("Back");
    for (auto* o : {&but1, &but2, &but3, &back}) o->setActive(false);
    attach<levels::openshop>(shopButton, [&](auto& s) {
        s.yourButton = buttonRef(shopButton);
        s.but1 = but1.ref();
        s.but2 = but2.ref();
        s.but3 = but3.ref();
        s.back = back.ref();
    });
    frames();
    click(shopButton);
    for (auto* o : {&but1, &but2, &but3, &back}) EXPECT_TRUE(o->activeSelf()) << o->name();
    EXPECT_TRUE(levels.loads.empty());
}

}  // namespace
