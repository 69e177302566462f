// The restart button: the reset of the run's keys, the reload, and the video on every fifth
// restart.
#include <gtest/gtest.h>

#include "menu/pause/restart_button.h"
#include "platform/base/log.h"
#include "state/keys.h"
#include "state/level.h"
#include "support/fixture.h"

namespace {

using platform::Object;

// Clicks a restart button in a loaded run level and checks the saved keys, the reload and the
// video. The constructor prepares the game id, ready videos and the level, and restartOnce() then
// plays one whole restart. The prefs outlive the reloads, which is how "reklama" can count
// restarts over several calls in one test.
class RestartTest : public testing_support::Fixture {
protected:
    static constexpr const char* kGameId = "1234567";

    RestartTest() {
        settings.setGameId(kGameId);
        ads.setAllReady(true);
        std::string error;
        engine.loadLevelNow(state::level::kRun, &error);
        // The load just above is dropped, so the list holds only reloads caused by the button.
        levels.loads.clear();
    }
    // The level is rebuilt empty by each reload, so the button is made anew each time, as the
    // reloaded level would make it.
    void restartOnce() {
        // The first frames() starts the script so that the click is heard, and the second carries
        // out the reload the click asked for.
        Object& b = makeButton("Restart");
        attach<menu::RestartButton>(b, {{"yourButton", b}});
        frames();
        click(b);
        frames();
    }
};

TEST_F(RestartTest, ResetsTheRunKeysAndReloadsAtNormalSpeed) {
    // These keys start at 1 and are read later with the default -1, so a 0 can only come from a
    // reset that was really written.
    for (const auto* key : {&keys::mult, &keys::turbospawner, &keys::magnitspawner, &keys::fly,
                            &keys::emiss, &keys::adsnumber})
        prefs().setInt(*key, 1);
    prefs().setInt(keys::coin, 42);
    prefs().setInt(keys::shaker, 1);
    prefs().setFloat(keys::floortap, 1234.5f);
    prefs().setInt(keys::money, 300);
    engine.setTimeScale(0);
    restartOnce();
    EXPECT_EQ(levels.loads, std::vector<int>{state::level::kRun});
    EXPECT_FLOAT_EQ(engine.timeScale(), 1);
    for (const auto* key : {&keys::mult, &keys::turbospawner, &keys::magnitspawner, &keys::fly,
                            &keys::emiss, &keys::adsnumber, &keys::coin})
        EXPECT_EQ(prefs().getInt(*key, -1), 0) << key->name();
    EXPECT_EQ(prefs().getInt(keys::mus, 0), 1);
    EXPECT_EQ(prefs().getInt(keys::destroyermusic, 0), 1);
    EXPECT_EQ(prefs().getInt(keys::shaker, 0), 5);
    EXPECT_EQ(prefs().getInt(keys::reklama, 0), 1);
    // The raw entry is read because it also tells the stored type: the key held the float 1234.5
    // and must now hold an integer.
    const auto floortap = prefs().find("floortap");
    ASSERT_TRUE(floortap);
    EXPECT_EQ(floortap->type, platform::PrefValue::Type::Int);  // written as the integer 0
    EXPECT_EQ(floortap->asInt(), 0);
    // The 42 coins of the run left are paid once; nothing else lasting is touched.
    EXPECT_EQ(prefs().getInt(keys::money, 0), 342);
}

TEST_F(RestartTest, InitialisesTheVideoServiceWithTheGameIdAndTestModeOff) {
    Object& b = makeButton("Restart");
    attach<menu::RestartButton>(b, {{"yourButton", b}});
    frames();
    EXPECT_TRUE(ads.isInitialized());
    EXPECT_EQ(ads.gameId(), kGameId);
    EXPECT_FALSE(ads.testMode());
}

TEST_F(RestartTest, EveryFifthRestartShowsAReadyVideoAndStartsCountingAgain) {
    // The counter runs 1, 2, 3, 4 without a video; the fifth restart shows one and puts it back to
    // 0.
    for (int i = 1; i <= 4; ++i) {
        restartOnce();
        EXPECT_EQ(prefs().getInt(keys::reklama, 0), i);
        EXPECT_FALSE(ads.showing());
    }
    platform::Log::clear();
    restartOnce();
    EXPECT_TRUE(ads.showing());
    EXPECT_EQ(prefs().getInt(keys::reklama, -1), 0);
    EXPECT_TRUE(platform::Log::contains("[test] 0"));
    // The video is ended before the next restart, which must count from 0 to 1 again.
    ads.finishShowing(platform::AdResult::Finished);
    frames();
    restartOnce();
    EXPECT_EQ(prefs().getInt(keys::reklama, 0), 1);
}

TEST_F(RestartTest, WithoutAReadyVideoTheCounterKeepsGrowingAndEveryLaterRestartTries) {
    // From 4 the two restarts without a video give 5 and 6. The third still shows one, so the rule
    // is five or more, not exactly five.
    prefs().setInt(keys::reklama, 4);
    ads.setAllReady(false);
    restartOnce();
    restartOnce();
    EXPECT_FALSE(ads.showing());
    EXPECT_EQ(prefs().getInt(keys::reklama, 0), 6);
    ads.setAllReady(true);
    restartOnce();
    EXPECT_TRUE(ads.showing());
    EXPECT_EQ(prefs().getInt(keys::reklama, -1), 0);
}

}  // namespace
