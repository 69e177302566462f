// The doubler panel of a run's opening seconds.
#include <gtest/gtest.h>

#include "boosters/doubler/doubler_panel.h"
#include "state/keys.h"
#include "support/fixture.h"

namespace {

class DoublerPanelTest : public testing_support::Fixture {
protected:
    platform::Object& panel = make("Doubler");
    platform::Object& button = makeButton("Button");
    // The starting text lets a test tell a label the script left alone from one it wrote.
    platform::Object& stock = makeLabel("Stock", "level text");

    // Runs frames right after attaching, so a test must store its stock before calling this.
    void open(float destroytime) {
        attach<boosters::DoublerPanel>(
            panel, {{"destroytime", destroytime}, {"but", button}, {"mon", stock}});
        frames();
    }
};

TEST_F(DoublerPanelTest, ShowsTheStockAndGoesAfterItsTimeUsedOrNot) {
    prefs().setInt(keys::coinmult, 3);
    open(10);
    EXPECT_EQ(textOf(stock), "3");
    EXPECT_TRUE(button.activeSelf());
    // The two waits end at about 9.9 s and 10.1 s, either side of the 10 s limit.
    gameSeconds(9.9);
    EXPECT_TRUE(panel.activeSelf());
    gameSeconds(0.2);
    EXPECT_FALSE(panel.activeSelf());
}

TEST_F(DoublerPanelTest, AnEmptyOrNegativeStockHidesTheButtonAndThePanelAndKeepsTheLabel) {
    for (const int held : {0, -4}) {
        prefs().setInt(keys::coinmult, held);
        // The first pass leaves both objects hidden; unless they are switched on again, the second
        // would pass without the script doing anything.
        panel.setActive(true);
        button.setActive(true);
        open(10);
        EXPECT_FALSE(button.activeSelf()) << held;
        EXPECT_FALSE(panel.activeSelf()) << held;
        EXPECT_EQ(textOf(stock), "level text") << held;
    }
}

TEST_F(DoublerPanelTest, AStockSpentToNothingTakesThePanelAwayAtOnce) {
    prefs().setInt(keys::coinmult, 1);
    open(10);
    // The panel has to outlive a few frames with one doubler in stock, so that its going
    // afterwards can only come from the stock reaching 0.
    frames(5);
    EXPECT_TRUE(panel.activeSelf());
    prefs().setInt(keys::coinmult, 0);  // what the doubler's button does
    frames();
    EXPECT_FALSE(panel.activeSelf());
}

TEST_F(DoublerPanelTest, ItsCountdownStandsStillWhileTheGameIsPaused) {
    prefs().setInt(keys::coinmult, 1);
    open(1);
    engine.setTimeScale(0);
    // Far more frames than the 1 s countdown needs, so a countdown that ignored the time scale
    // would have hidden the panel by now.
    frames(120);
    EXPECT_TRUE(panel.activeSelf());
    engine.setTimeScale(1);
    gameSeconds(1.05);
    EXPECT_FALSE(panel.activeSelf());
}

TEST_F(DoublerPanelTest, NoTimeSetHidesThePanelInTheRunsFirstFrames) {
    open(0);
    frames(2);
    EXPECT_FALSE(panel.activeSelf());
}

}  // namespace
