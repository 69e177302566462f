// The run's speed ramp.
#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "platform/core/engine.h"
#include "run/pace/speed_ramp.h"
#include "support/fixture.h"

namespace run_test {
namespace {

class ScoretimerTest : public testing_support::Fixture {
protected:
    run::SpeedRamp& script = attach<run::SpeedRamp>(make("Clock"));
};

TEST_F(ScoretimerTest, EveryFrameAddsTheTimerOverEightHundredThousand) {
    script.timerStart = 800;
    engine.frame(0.25);  // timer 800.25
    EXPECT_FLOAT_EQ(engine.timeScale(), 1 + 800.25f / 800000);
    const float before = engine.timeScale();
    engine.frame(0.25);  // timer grows by the frame's scaled length
    const float timer = 800.25f + 0.25f * before;
    EXPECT_FLOAT_EQ(engine.timeScale(), before + timer / 800000);
    EXPECT_TRUE(platform::Log::contains("[test] 1.00"));
}

TEST_F(ScoretimerTest, LogsTheNewTimeScaleInItsShortestDigits) {
    script.timerStart = 781;  // 781.25 / 800000 is 2^-10, so the new scale is exact
    platform::Log::clear();
    engine.frame(0.25);
    EXPECT_FLOAT_EQ(engine.timeScale(), 1 + 1.0f / 1024);
    const auto lines = platform::Log::lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.back(), "[test] 1.0009766");
}

TEST_F(ScoretimerTest, AGameThatStandsStillIsNotSpedUp) {
    script.timerStart = 80000;
    engine.frame(0.25);
    engine.setTimeScale(0);
    platform::Log::clear();
    for (int i = 0; i < 600; ++i) engine.frame(0.25);
    EXPECT_EQ(engine.timeScale(), 0);
    engine.setTimeScale(1);
    engine.frame(0.25);  // the timer did not grow while the game stood still
    EXPECT_FLOAT_EQ(engine.timeScale(), 1 + (80000.25f + 0.25f) / 800000);
}

}  // namespace
}  // namespace run_test
