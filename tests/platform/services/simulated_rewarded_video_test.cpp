/*
 * Drives the simulated rewarded video service frame by frame and compares the callbacks it makes
 * with an exact list of lines. Calls such as initialize(), show() and finishShowing() change the
 * state at once, while the callbacks they cause wait for the next update(), so a test has to
 * update before it looks at the recorded lines. Time passes only through update(), which lets
 * loading and playing be tested without waiting. Most tests share one service with one listener
 * already added; those that loop over cases make a fresh pair for each, so nothing carries over.
 */
#include "platform/services/simulated_rewarded_video.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/base/log.h"

namespace platform {
namespace {

using ::testing::ElementsAre;

// One frame at 60 per second, in seconds.
constexpr double kFrame = 1.0 / 60;

// Writes every callback down as one line, and can act inside a callback.
class RecordingListener : public RewardedVideoListener {
public:
    std::vector<std::string> calls;
    std::function<void()> onAnyCall;

    void onAdReady(const std::string& p) override { record("ready " + p); }
    void onAdStarted(const std::string& p) override { record("started " + p); }
    void onAdFinished(const std::string& p, AdResult r) override {
        record("finished " + p + " " + std::string(adResultName(r)));
    }
    void onAdError(const std::string&) override { record("error"); }

private:
    // The line is stored before the hook runs, so a hook can read calls.back() to learn which
    // callback it is in.
    void record(std::string line) {
        calls.push_back(std::move(line));
        if (onAnyCall) onAnyCall();
    }
};

class SimulatedRewardedVideoTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::clear();
        ads.addListener(&listener);
    }
    // Rounds up to whole frames: 0.01 s still makes one update of 1/60 s. Expected times therefore
    // need a margin of a frame or more.
    void runSeconds(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) ads.update(kFrame);
    }
    // Leaves every placement loaded and the list empty, so a test sees only the lines its own
    // steps cause. The extra 0.1 s carries the clock past the ready delay despite frame rounding.
    void initializeAndLoad() {
        ads.initialize("3712094", false);
        runSeconds(SimulatedRewardedVideo::kDefaultReadyDelay + 0.1);
        listener.calls.clear();
    }

    SimulatedRewardedVideo ads;
    RecordingListener listener;
};

TEST_F(SimulatedRewardedVideoTest, PlacementsBecomeReadyAMomentAfterInitialise) {
    EXPECT_FALSE(ads.isReady("rewardedVideo"));
    ads.initialize("3712094", false);
    EXPECT_TRUE(ads.isInitialized());
    // The two halves bracket the ready delay: nothing may be ready after 0.3 s, and everything
    // must be after 0.6 s.
    runSeconds(0.3);
    EXPECT_FALSE(ads.isReady("rewardedVideo"));
    EXPECT_TRUE(listener.calls.empty());
    runSeconds(0.3);
    EXPECT_TRUE(ads.isReady("rewardedVideo"));
    EXPECT_TRUE(ads.isReady("rewardedVideo3"));
    EXPECT_TRUE(ads.isReady());  // the default placement
    EXPECT_TRUE(ads.isReady(std::string(SimulatedRewardedVideo::kDefaultPlacement)));
    EXPECT_FALSE(ads.isReady("noSuchPlacement"));
    // ElementsAre also checks the order, so the placements have to be announced in this one.
    EXPECT_THAT(listener.calls,
                ElementsAre("ready rewardedVideo", "ready rewardedVideo3", "ready defaultVideo"));
}

TEST_F(SimulatedRewardedVideoTest, AVideoStartsCountsDownAndFinishes) {
    ads.setVideoLength(2);
    initializeAndLoad();
    ads.show("rewardedVideo3");
    EXPECT_TRUE(listener.calls.empty()) << "callbacks wait for update(), never come from show()";
    // An ASSERT, because the next line reads through the result and must not run without a video.
    ASSERT_TRUE(ads.showing());
    EXPECT_EQ(ads.showing()->placement, "rewardedVideo3");
    EXPECT_FALSE(ads.isReady("rewardedVideo3"));
    ads.update(kFrame);
    EXPECT_THAT(listener.calls, ElementsAre("started rewardedVideo3"));
    runSeconds(1.5);
    ASSERT_TRUE(ads.showing());
    // About 1.5 s of the 2 s have played, which leaves 0.5 s. The tolerance of 0.05 s is three
    // frames, enough for the update that delivered the start and for rounding.
    EXPECT_NEAR(ads.showing()->secondsLeft, 0.5, 0.05);
    runSeconds(0.6);
    EXPECT_FALSE(ads.showing());
    EXPECT_THAT(listener.calls,
                ElementsAre("started rewardedVideo3", "finished rewardedVideo3 Finished"));
}

TEST_F(SimulatedRewardedVideoTest, EmptyPlacementShowsTheDefaultOne) {
    initializeAndLoad();
    ads.show();
    ads.update(kFrame);
    EXPECT_THAT(listener.calls, ElementsAre("started defaultVideo"));
}

TEST_F(SimulatedRewardedVideoTest, EndingEarlyGivesThatResult) {
    struct Case {
        std::function<void(SimulatedRewardedVideo&)> end;
        const char* expected;
    };
    // closeEarly() must give the same result as finishing with Skipped.
    const std::vector<Case> cases{
        {[](SimulatedRewardedVideo& a) { a.closeEarly(); }, "finished rewardedVideo Skipped"},
        {[](SimulatedRewardedVideo& a) { a.finishShowing(AdResult::Skipped); },
         "finished rewardedVideo Skipped"},
        {[](SimulatedRewardedVideo& a) { a.finishShowing(AdResult::Failed); },
         "finished rewardedVideo Failed"},
        {[](SimulatedRewardedVideo& a) { a.finishShowing(AdResult::Finished); },
         "finished rewardedVideo Finished"},
    };
    for (const auto& c : cases) {
        SimulatedRewardedVideo fresh;
        RecordingListener l;
        fresh.addListener(&l);
        // Makes the placements ready without initialize() or any waiting, and queues a ready
        // callback for each of the three.
        fresh.setAllReady(true);
        fresh.show("rewardedVideo");
        // One update delivers the three ready lines and then the start, in the order they were
        // caused.
        fresh.update(kFrame);
        c.end(fresh);
        // The video is gone as soon as it is ended; only its callback waits for the update below.
        // The ready line after it comes from the forced readiness, which needs no new loading
        // time.
        EXPECT_FALSE(fresh.showing());
        fresh.update(kFrame);
        EXPECT_THAT(l.calls,
                    ElementsAre("ready rewardedVideo", "ready rewardedVideo3", "ready defaultVideo",
                                "started rewardedVideo", c.expected, "ready rewardedVideo"));
    }
}

TEST_F(SimulatedRewardedVideoTest, ARefusedShowReportsAnErrorAndFailed) {
    // Not initialised, unknown placement, not ready yet, another video on screen.
    ads.show("rewardedVideo");
    ads.update(kFrame);
    EXPECT_THAT(listener.calls, ElementsAre("error", "finished rewardedVideo Failed"));
    EXPECT_FALSE(ads.showing());

    // Initialising after a refused show must still work; the helper also drops the two lines
    // checked above.
    initializeAndLoad();
    ads.show("bogus");
    ads.update(kFrame);
    EXPECT_THAT(listener.calls, ElementsAre("error", "finished bogus Failed"));

    listener.calls.clear();
    ads.show("rewardedVideo");
    // No update lies between the two calls: the first video counts as showing from the moment
    // show() returns, so the second is refused and the first plays on.
    ads.show("rewardedVideo3");
    ads.update(kFrame);
    EXPECT_THAT(listener.calls,
                ElementsAre("started rewardedVideo", "error", "finished rewardedVideo3 Failed"));
    EXPECT_EQ(ads.showing()->placement, "rewardedVideo");
    EXPECT_TRUE(Log::contains("[ads] show refused: a video is already showing"));
}

TEST_F(SimulatedRewardedVideoTest, AShownPlacementLoadsAgainAfterTheVideo) {
    ads.setVideoLength(1);
    initializeAndLoad();
    ads.show("rewardedVideo");
    // The video ends after 1 s, so its placement has been loading again for only about 0.1 s. The
    // other placement was not shown and stays ready.
    runSeconds(1.1);
    EXPECT_FALSE(ads.isReady("rewardedVideo"));
    EXPECT_TRUE(ads.isReady("rewardedVideo3"));
    ads.show("rewardedVideo");  // still loading
    ads.update(kFrame);
    EXPECT_THAT(listener.calls, ::testing::Contains("finished rewardedVideo Failed"));
    // Brings the new loading time to about 0.7 s, past the ready delay.
    runSeconds(0.6);
    EXPECT_TRUE(ads.isReady("rewardedVideo"));
    EXPECT_EQ(listener.calls.back(), "ready rewardedVideo");
}

TEST_F(SimulatedRewardedVideoTest, ScenarioReadinessOverridesTheNetwork) {
    ads.setAllReady(true);
    EXPECT_TRUE(ads.isReady("rewardedVideo")) << "ready at once, before initialise";
    ads.show("rewardedVideo");
    ads.finishShowing(AdResult::Finished);
    EXPECT_TRUE(ads.isReady("rewardedVideo")) << "and again straight after a video";

    // False is an override too, not a return to normal loading: initialising and waiting 2 s must
    // not make anything ready.
    ads.setAllReady(false);
    ads.initialize("3712094", true);
    runSeconds(2);
    EXPECT_FALSE(ads.isReady("rewardedVideo"));
    EXPECT_FALSE(ads.isReady());
}

TEST_F(SimulatedRewardedVideoTest, FinishingWithNoVideoShowingOnlyLogs) {
    ads.finishShowing(AdResult::Finished);
    ads.update(kFrame);
    EXPECT_TRUE(listener.calls.empty());
    EXPECT_TRUE(Log::contains("[ads] no video is showing"));
}

TEST_F(SimulatedRewardedVideoTest, TestModeMarksTheVideo) {
    ads.initialize("3712094", true);
    runSeconds(0.6);
    ads.show("rewardedVideo");
    // Checked without an update, since the video and its test mark are there as soon as show()
    // returns.
    ASSERT_TRUE(ads.showing());
    EXPECT_TRUE(ads.showing()->testMode);
}

TEST_F(SimulatedRewardedVideoTest, TheFirstInitialiseIsKept) {
    // The two calls differ in both id and mode, so a mix of them would be noticed.
    ads.initialize("1234567", true);
    ads.initialize("7654321", false);
    EXPECT_EQ(ads.gameId(), "1234567");
    EXPECT_TRUE(ads.testMode());
    EXPECT_TRUE(Log::contains("later initialise with \"7654321\" is ignored"));
}

TEST_F(SimulatedRewardedVideoTest, ABadGameIdIsRefusedWithAnError) {
    // Wrong in length or in kind: the last two have seven characters, but one holds a letter and
    // the other a leading space.
    for (const char* bad : {"", "123456", "12345678", "12a4567", " 123456"}) {
        SimulatedRewardedVideo fresh;
        RecordingListener l;
        fresh.addListener(&l);
        fresh.initialize(bad, false);
        // A full second, longer than the ready delay, so loading started by mistake would add
        // ready lines after the error.
        for (int i = 0; i < 60; ++i) fresh.update(kFrame);
        EXPECT_FALSE(fresh.isInitialized()) << bad;
        EXPECT_FALSE(fresh.isReady()) << bad;
        EXPECT_THAT(l.calls, ElementsAre("error")) << bad;
    }
}

TEST_F(SimulatedRewardedVideoTest, AListenerMayRemoveItselfOrAnotherInsideACallback) {
    RecordingListener second, third;
    ads.addListener(&second);
    ads.addListener(&third);
    // Listeners are called in the order they were added, so this runs before the second one's
    // turn. The third must still get its three ready lines although the list changes under the
    // walk.
    listener.onAnyCall = [&] {
        ads.removeListener(&listener);
        ads.removeListener(&second);
    };
    ads.setAllReady(true);
    ads.update(kFrame);
    EXPECT_EQ(listener.calls.size(), 1u) << "gone after its first callback";
    EXPECT_TRUE(second.calls.empty()) << "removed before its turn came";
    EXPECT_EQ(third.calls.size(), 3u);
}

TEST_F(SimulatedRewardedVideoTest, ShowingAgainFromAFailureCallbackWaitsForTheNextUpdate) {
    int failures = 0;
    listener.onAnyCall = [&] {
        // A refused show gives two lines, "error" and then "finished ... Failed". Reacting to the
        // second alone makes one new show for each refusal.
        if (listener.calls.back().ends_with("Failed")) {
            ++failures;
            ads.show("rewardedVideo");
        }
    };
    ads.show("rewardedVideo");
    ads.update(kFrame);
    // The show made inside the callback is refused as well, and its lines must wait. Delivered in
    // the same update, they would cause another show, and the update would not end.
    EXPECT_EQ(failures, 1);
    ads.update(kFrame);
    EXPECT_EQ(failures, 2);
}

TEST_F(SimulatedRewardedVideoTest, AListenerAddedTwiceIsCalledOnce) {
    // SetUp has added it already; calling it twice for each of the three placements would give 6
    // lines.
    ads.addListener(&listener);
    ads.setAllReady(true);
    ads.update(kFrame);
    EXPECT_EQ(listener.calls.size(), 3u);
}

TEST(AdResultTest, NamesRoundTrip) {
    for (const auto r : {AdResult::Finished, AdResult::Skipped, AdResult::Failed})
        EXPECT_EQ(parseAdResult(adResultName(r)), r);
    // Names are matched with their case, and an unknown one gives no result instead of some
    // default.
    EXPECT_FALSE(parseAdResult("finished"));
    EXPECT_FALSE(parseAdResult(""));
}

}  // namespace
}  // namespace platform
