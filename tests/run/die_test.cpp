// The run script: distance score, floor contacts, run end, payout and records.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "menu/pause/resume_countdown.h"
#include "platform/core/engine.h"
#include "run/pace/forward_mover.h"
#include "run/pace/runner_mover.h"
#include "run/scoring/block_count_score.h"
#include "run/scoring/floor_colour.h"
#include "run/scoring/records_display.h"
#include "run/scoring/run_score.h"
#include "state/keys.h"
#include "support/fixture.h"

namespace run_test {
namespace {

using platform::Object;

// A runner with its forward mover and run script, and the HUD and end screen the script
// switches. Frames of 0.25 s keep the game clock exact in binary.
class DieTest : public testing_support::Fixture {
protected:
    static constexpr double kStep = 0.25;

    Object& runner = make("Runner");
    Object& body = make("Body", &runner);
    run::RunnerMover& mover = attach<run::RunnerMover>(runner);
    Object& timer = makeLabel("Timer");
    Object& finalScore = makeLabel("FinalScore");
    Object &endScreen = make("EndScreen"), &restart = make("Restart"), &cont = make("Continue");
    Object &score = make("Score"), &hint = make("Hint"), &pause = make("Pause");
    Object &badge = make("Badge"), &glow = make("Glow"), &home = make("Home");
    Object &doubler = make("Doubler"), &rocket = make("Rocket"), &steer = make("Steer");
    run::RunScore& script = attach<run::RunScore>(runner);

    // The end screen's parts start hidden, so that a run end can be seen to show them. The members
    // are built before SetUp runs, so the objects to be wired already exist.
    void SetUp() override {
        for (Object* o : {&endScreen, &restart, &cont, &home}) o->setActive(false);
        wire(script, {{"diebutton", endScreen},
                      {"diebutton2", restart},
                      {"ad", cont},
                      {"cyl", body},
                      {"PCScript", mover},
                      {"diescoretext", finalScore},
                      {"score", score},
                      {"numscore1", hint},
                      {"pause", pause},
                      {"levels", badge},
                      {"timerText", timer},
                      {"light", glow},
                      {"home", home},
                      {"x2", doubler},
                      {"turbo", rocket},
                      {"slider", steer}});
    }
    void run(int n) {
        for (int i = 0; i < n; ++i) engine.frame(kStep);
    }
    // Hands over the contact without running a frame, so whatever a test checks right after it was
    // done during the contact itself. Each call makes a new obstacle, returned so that its
    // collider can be looked at.
    Object& crash() {
        Object& obstacle = tagged("Obstacle", "die");
        script.onContact(obstacle);
        return obstacle;
    }
};

// The first frame only sets the starting moment; each later one is worth 25. The label puts a 0 in
// front of the number, so nought reads 00 and 250 reads 0250.
TEST_F(DieTest, ScoreCountsAHundredASecondAtLevelZero) {
    run(1);  // starts at 0.25 s
    EXPECT_EQ(textOf(timer), "00");
    run(10);  // 2.5 s later: raw 15000, shown 250
    EXPECT_EQ(textOf(timer), "0250");
    EXPECT_FLOAT_EQ(prefs().getFloat(keys::floortap, -1), 250);
    EXPECT_FLOAT_EQ(prefs().getFloat(keys::maxblock, -1), 250);
}

struct Rate {
    int level;
    const char* shownAfterOneSecond;
};

class DieRateTest : public DieTest, public ::testing::WithParamInterface<Rate> {};

// Five frames are the starting one plus four of 0.25 s, which is one second of scoring. The rate
// doubles with each level from 0 to 4: level 3 gives 100 * 8 = 800.
TEST_P(DieRateTest, ScoreRateFollowsTheUpgradeLevel) {
    prefs().setInt(keys::scorebooster, GetParam().level);
    run(5);
    EXPECT_EQ(textOf(timer), GetParam().shownAfterOneSecond);
}

INSTANTIATE_TEST_SUITE_P(Levels, DieRateTest,
                         ::testing::Values(Rate{0, "0100"}, Rate{1, "0200"}, Rate{2, "0400"},
                                           Rate{3, "0800"}, Rate{4, "01600"}));

struct Cut {
    int level;
    int eighths;  // game time since the start, in eighths of a second
    const char* shown;
};

class DieCutTest : public DieTest, public ::testing::WithParamInterface<Cut> {};

// An eighth of a second at level 0 is worth 12.5. The 37.5 and 87.5 cases tell cutting from
// rounding to even, which would give 38 and 88; 12.5 gives 12 either way. The stored score is the
// cut one too.
TEST_P(DieCutTest, ScoreIsCutToAWholeNumberNotRounded) {
    prefs().setInt(keys::scorebooster, GetParam().level);
    engine.frame(0.125);  // starts the script
    for (int i = 0; i < GetParam().eighths; ++i) engine.frame(0.125);
    EXPECT_EQ(textOf(timer), GetParam().shown);
    EXPECT_FLOAT_EQ(prefs().getFloat(keys::floortap, -1), std::stof(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(Fractions, DieCutTest,
                         ::testing::Values(Cut{0, 1, "012"},  // 12.5
                                           Cut{0, 3, "037"},  // 37.5
                                           Cut{0, 7, "087"},  // 87.5
                                           Cut{2, 1, "050"},  // 50 exactly
                                           Cut{4, 3, "0600"}  // 600 exactly
                                           ));

// Level 7 has no rate, so the score already in the store is shown and kept; starting the script
// must not clear it.
TEST_F(DieTest, UnknownUpgradeLevelLeavesTheScoreStandingStill) {
    prefs().setInt(keys::scorebooster, 7);
    prefs().setFloat(keys::floortap, 1234);
    run(3);
    EXPECT_EQ(textOf(timer), "01234");
    EXPECT_FLOAT_EQ(prefs().getFloat(keys::floortap, -1), 1234);
}

TEST_F(DieTest, ScoresOfTenMillionAndMoreKeepPlainDigitsThatReadBack) {
    prefs().setInt(keys::scorebooster, 4);
    run(1);
    engine.setTimeScale(30000);  // frames of 10000 game seconds
    // 10000 seconds at 1600 a second make 16000000. That is below 2^24, so a float holds it
    // exactly, yet large enough for a general float format to switch to an exponent.
    engine.frame(1.0 / 3);
    EXPECT_EQ(textOf(timer), "016000000");
    EXPECT_FLOAT_EQ(prefs().getFloat(keys::floortap, -1), 16000000);
}

TEST_F(DieTest, RecordFollowsTheScoreOnlyWhileItIsBeaten) {
    prefs().setFloat(keys::maxblock, 300);
    // Ten scoring frames reach 250, below the stored 300; three more reach 325 and take the record
    // along.
    run(11);
    EXPECT_FLOAT_EQ(prefs().getFloat(keys::maxblock, -1), 300);
    run(3);  // 325
    EXPECT_FLOAT_EQ(prefs().getFloat(keys::maxblock, -1), 325);
}

// The contact adds the score of that moment, not a fixed amount per block: 40 + 100 = 140.
TEST_F(DieTest, FloorContactRecoloursTheBlockAndAddsTheScore) {
    prefs().setFloat(keys::schet, 40);
    run(5);  // shown score 100
    Object& floor = block();
    script.onContact(floor);
    EXPECT_EQ(floor.renderer()->material->color(), run::kTroddenFloor);
    EXPECT_FLOAT_EQ(prefs().getFloat(keys::schet, -1), 140);
}

// The script sits on the runner, and only the body below it is hidden, so the script's frames go
// on behind the end screen. The obstacle loses its collider during the contact.
TEST_F(DieTest, RunEndShowsTheEndScreenAndStopsTheRunner) {
    run(5);
    Object& obstacle = crash();
    for (Object* hidden : {&steer, &doubler, &rocket, &glow, &score, &badge, &body, &hint, &pause})
        EXPECT_FALSE(hidden->activeSelf()) << hidden->name();
    for (Object* shown : {&home, &endScreen, &restart, &cont})
        EXPECT_TRUE(shown->activeSelf()) << shown->name();
    EXPECT_FALSE(mover.enabled());
    EXPECT_EQ(obstacle.collider(), nullptr);
    EXPECT_TRUE(runner.activeSelf());  // the score keeps following the clock on the end screen
    EXPECT_EQ(textOf(finalScore), "100");
}

// A crash stops the score and the record: waiting on the end screen must not raise the best
// score. A continue (the mover enabled again) counts on from the crash score.
TEST_F(DieTest, ScoreAndRecordStandStillOnTheEndScreen) {
    run(5);  // 100
    crash();
    // At level 0 these forty frames would add 1000 if the time still counted.
    run(40);  // ten seconds on the end screen
    EXPECT_EQ(textOf(timer), "0100");
    EXPECT_FLOAT_EQ(prefs().getFloat(keys::floortap, -1), 100);
    EXPECT_FLOAT_EQ(prefs().getFloat(keys::maxblock, -1), 100);
    EXPECT_EQ(textOf(finalScore), "100");
}

TEST_F(DieTest, AContinueCountsOnFromTheCrashScore) {
    run(5);  // 100
    crash();
    run(40);
    // An enabled mover tells the script that the run goes on. The ten seconds in between are left
    // out: 100 from before the crash and 100 for the new second make 200.
    mover.setEnabled(true);  // what the continue does
    run(4);                  // one more second of running
    EXPECT_EQ(textOf(timer), "0200");
    EXPECT_FLOAT_EQ(prefs().getFloat(keys::maxblock, -1), 200);
    crash();  // a second crash stops it again, from its own moment
    run(8);
    EXPECT_FLOAT_EQ(prefs().getFloat(keys::floortap, -1), 200);
}

struct Payout {
    float schet;
    int paid;
};

class DiePayoutTest : public DieTest, public ::testing::WithParamInterface<Payout> {};

// No coins are stored, so the payment comes from the sum alone. Halves go to the even number: 3000
// / 2000 = 1.5 pays 2, and 5000 / 2000 = 2.5 pays 2 as well. For 2999.9 the fraction is dropped,
// and 2999 / 2000 = 1.4995 pays 1. The sum then goes to 0, so a later crash does not pay it again.
TEST_P(DiePayoutTest, PaysTheSumsWholePartOverTwoThousandRoundedToEven) {
    prefs().setFloat(keys::schet, GetParam().schet);
    prefs().setInt(keys::money, 10);
    crash();
    EXPECT_EQ(prefs().getInt(keys::money, -1), 10 + GetParam().paid);
    EXPECT_FLOAT_EQ(prefs().getFloat(keys::schet, -1), 0);
}

INSTANTIATE_TEST_SUITE_P(Rounding, DiePayoutTest,
                         ::testing::Values(Payout{999, 0}, Payout{1000, 0}, Payout{3000, 2},
                                           Payout{5000, 2}, Payout{7000, 4}, Payout{2999.9f, 1},
                                           Payout{1001, 1}, Payout{9000, 4}, Payout{11000, 6},
                                           Payout{3001.5f, 2}, Payout{0, 0}));

// The payment is 7 coins and 4000 / 2000 = 2 on top of 100. The second crash, with a record of 8
// stored, shows that fewer coins do not lower it.
TEST_F(DieTest, RunEndPaysTheCoinsAndKeepsTheCoinRecord) {
    prefs().setInt(keys::coin, 7);
    prefs().setInt(keys::money, 100);
    prefs().setInt(keys::maxcoin, 7);
    prefs().setFloat(keys::schet, 4000);
    crash();
    EXPECT_EQ(prefs().getInt(keys::money, -1), 109);
    EXPECT_EQ(prefs().getInt(keys::coin, -1), 7);  // a run end does not clear the run's coins
    EXPECT_EQ(prefs().getInt(keys::maxcoin, -1), 7);
    prefs().setInt(keys::maxcoin, 8);
    crash();
    EXPECT_EQ(prefs().getInt(keys::maxcoin, -1), 8);
}

TEST_F(DieTest, ARunWithNoCoinsOnAFreshStoreWritesTheRecordOfNoCoins) {
    // The checks below pass -1 as the fallback, which tells a stored 0 from a key that was not
    // written.
    crash();
    EXPECT_EQ(prefs().getInt(keys::maxcoin, -1), 0);  // 0 coins are at least the record of 0
    EXPECT_EQ(prefs().getInt(keys::money, -1), 0);
}

// Adding 50 here would pass the largest int, which is undefined for signed numbers, so the sum
// stops at the limit.
TEST_F(DieTest, MoneySaturatesInsteadOfOverflowing) {
    prefs().setInt(keys::money, std::numeric_limits<int>::max() - 1);
    prefs().setInt(keys::coin, 50);
    crash();
    EXPECT_EQ(prefs().getInt(keys::money, -1), std::numeric_limits<int>::max());
}

struct Continue {
    int adsnumber;
    bool before, after;
};

class DieContinueTest : public DieTest, public ::testing::WithParamInterface<Continue> {};

// Value 0 shows the button, 1 hides it and 2 leaves it as it was, hence two cases for 2 with
// opposite starts. The start is set here because SetUp hides the button.
TEST_P(DieContinueTest, ContinueButtonFollowsAdsnumber) {
    prefs().setInt(keys::adsnumber, GetParam().adsnumber);
    cont.setActive(GetParam().before);
    crash();
    EXPECT_EQ(cont.activeSelf(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Values, DieContinueTest,
                         ::testing::Values(Continue{0, false, true}, Continue{1, true, false},
                                           Continue{2, true, true}, Continue{2, false, false}));

TEST_F(DieTest, OtherTagsChangeNothing) {
    prefs().setFloat(keys::schet, 500);
    Object& coin = tagged("Coin", "coin");
    script.onContact(coin);
    EXPECT_FLOAT_EQ(prefs().getFloat(keys::schet, -1), 500);
    EXPECT_TRUE(steer.activeSelf());
    EXPECT_NE(coin.collider(), nullptr);
}

TEST_F(DieTest, ARunnerPastTheCourseEdgeEndsItsRun) {
    script.courseEdge = 4.5f;
    run(1);
    runner.transform().setPosition({-4.4f, 0, 30});
    run(1);
    EXPECT_FALSE(endScreen.activeSelf());
    runner.transform().setPosition({4.6f, 0, 31});
    run(1);
    EXPECT_TRUE(endScreen.activeSelf());
    EXPECT_FALSE(mover.enabled());
    EXPECT_FALSE(body.activeSelf());
}

TEST_F(DieTest, WithStandStillTheGameWaitsBehindTheEndScreen) {
    run(1);
    crash();
    EXPECT_EQ(engine.timeScale(), 1);  // the level did not ask for it
    // The flag is looked at during the contact, so setting it between two crashes is enough for
    // the second to stop the clock.
    script.standStill = true;
    crash();
    EXPECT_EQ(engine.timeScale(), 0);
}

TEST_F(DieTest, AnObstacleTouchedWhileTheCountdownForgivesIsClearedAway) {
    Object& counter = make("Countdown");
    auto& countdown = attach<menu::ResumeCountdown>(counter);
    countdown.from = 0;  // no count: the forgiving moment begins at once
    wire(script, {{"countdown", countdown}});
    run(1);
    countdown.begin();
    crash();
    EXPECT_FALSE(endScreen.activeSelf());
    // By the end of this frame the forgiven obstacle is gone as a whole. The forgiving runs out
    // within the eight frames after it, so the next obstacle ends the run.
    run(1);
    EXPECT_EQ(count("Obstacle"), 0u);
    run(8);  // 2 game seconds on
    crash();
    EXPECT_TRUE(endScreen.activeSelf());
}

TEST_F(DieTest, ARunnerSetDownAfterAFlightIsForgivenItsFirstTouches) {
    run(1);
    runner.setActive(false);  // a flight hides the runner
    run(12);
    runner.setActive(true);
    // One frame lets the script run again after three seconds hidden. The touch that follows is
    // still forgiven; the one two seconds later is not.
    run(1);
    crash();
    EXPECT_FALSE(endScreen.activeSelf());
    run(8);
    crash();
    EXPECT_TRUE(endScreen.activeSelf());
}

// Checks the run script that scores by floor blocks instead of time. It keeps its score record and
// sum as ints, where the timed script stores floats, so the tests here use getInt for both.
class Die1Test : public testing_support::Fixture {
protected:
    Object& runner = make("Runner");
    Object& body = make("Body", &runner);
    run::ForwardMover& mover = attach<run::ForwardMover>(runner);
    Object &scoreText = makeLabel("Score"), &numscore = makeLabel("Num"),
           &finalScore = makeLabel("Final");
    Object &endScreen = make("EndScreen"), &cont = make("Continue");
    run::BlockCountScore& script = attach<run::BlockCountScore>(runner);

    void SetUp() override {
        endScreen.setActive(false);
        wire(script, {{"diebutton", endScreen},
                      {"ad", cont},
                      {"cyl", body},
                      {"PCScript", mover},
                      {"scoretext", scoreText},
                      {"numscore", numscore},
                      {"diescoretext", finalScore}});
    }
};

// Each contact raises the score by one and then adds the new score to the sum, which gives 10 + 1
// + 2 + 3 = 16. Only the third block passes the record of 2.
TEST_F(Die1Test, CountsFloorBlocksAsItsScore) {
    prefs().setInt(keys::maxblock, 2);
    prefs().setInt(keys::schet, 10);
    for (int i = 0; i < 3; ++i) script.onContact(block());
    EXPECT_EQ(textOf(scoreText), "3");
    EXPECT_EQ(textOf(numscore), "3");
    EXPECT_EQ(prefs().getInt(keys::maxblock, -1), 3);
    EXPECT_EQ(prefs().getInt(keys::schet, -1), 10 + 1 + 2 + 3);
}

// Money becomes 1 + 4 = 5. The sum of 1 from the single block is neither paid nor cleared, while
// the timed script pays it and sets it to 0.
TEST_F(Die1Test, RunEndPaysOnlyTheCoinsAndKeepsTheSum) {
    script.onContact(block());
    prefs().setInt(keys::coin, 4);
    prefs().setInt(keys::money, 1);
    Object& obstacle = tagged("Obstacle", "die");
    script.onContact(obstacle);
    EXPECT_EQ(prefs().getInt(keys::money, -1), 5);
    EXPECT_EQ(prefs().getInt(keys::schet, -1), 1);
    EXPECT_EQ(prefs().getInt(keys::maxcoin, -1), 4);
    EXPECT_FALSE(mover.enabled());
    EXPECT_TRUE(endScreen.activeSelf());
    EXPECT_FALSE(body.activeSelf());
    EXPECT_EQ(textOf(finalScore), "1");
    EXPECT_EQ(obstacle.collider(), nullptr);
}

TEST_F(Die1Test, ARunWithNoCoinsOnAFreshStoreWritesTheRecordOfNoCoins) {
    script.onContact(tagged("Obstacle", "die"));
    EXPECT_EQ(prefs().getInt(keys::maxcoin, -1), 0);
    EXPECT_EQ(prefs().getInt(keys::money, -1), 0);
}

class RecordsTest : public testing_support::Fixture {
protected:
    Object &block = makeLabel("Block"), &coin = makeLabel("Coin");
    void showRecords() {
        attach<run::RecordsDisplay>(make("Menu"), {{"block", block}, {"coin", coin}});
        frames(1);
    }
};

TEST_F(RecordsTest, ShowsBothRecordsWithTheBestScoreRoundedToEven) {
    prefs().setInt(keys::maxcoin, 42);
    prefs().setFloat(keys::maxblock, 12.5f);
    showRecords();
    EXPECT_EQ(textOf(block), "12");
    EXPECT_EQ(textOf(coin), "42");
}

// The first field becomes part of the test's name, so it must be unique and without spaces.
struct Best {
    const char* what;
    bool asInt;  // stored by the floor-counting run script
    float value;
    const char* shown;
};

class BestScoreTest : public RecordsTest, public ::testing::WithParamInterface<Best> {};

TEST_P(BestScoreTest, ShowsTheBestScoreAsAWholeNumber) {
    // The two run scripts leave the best score under the same key in different types, so the
    // display has to read either one.
    if (GetParam().asInt)
        prefs().setInt(keys::maxblock, static_cast<int>(GetParam().value));
    else
        prefs().setFloat(keys::maxblock, GetParam().value);
    showRecords();
    EXPECT_EQ(textOf(block), GetParam().shown);
    EXPECT_EQ(textOf(coin), "0");
}

INSTANTIATE_TEST_SUITE_P(Records, BestScoreTest,
                         ::testing::Values(Best{"HalfUpToEven", false, 13.5f, "14"},
                                           Best{"BelowHalf", false, 249.4f, "249"},
                                           Best{"AboveHalf", false, 249.6f, "250"},
                                           Best{"FloorCount", true, 37, "37"}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.what); });

TEST_F(RecordsTest, NothingStoredShowsNoughts) {
    showRecords();
    EXPECT_EQ(textOf(block), "0");
    EXPECT_EQ(textOf(coin), "0");
}

}  // namespace
}  // namespace run_test
