// The countdown before a run goes on after a continue or a pause.
#include <gtest/gtest.h>

#include "menu/pause/resume_countdown.h"
#include "support/fixture.h"

namespace {

using platform::Object;

// The slider starts at one end of its range and both panels start hidden, so centring the slider
// and showing the counter are changes a test can see.
class ResumeCountdownTest : public testing_support::Fixture {
protected:
    Object& steer = make("Steer");
    Object& pauzer = make("PausePanel");
    Object& counter = make("Countdown");
    Object& number = makeLabel("Number");
    menu::ResumeCountdown& script = attach<menu::ResumeCountdown>(
        counter, {{"slider", steer}, {"number", number}, {"pauzer", pauzer}});
    // 99 lies outside the slider's -40 to 40, so a heading of 0 shows that the slider's listener
    // was called with the centred value.
    float heading = 99;

    void SetUp() override {
        platform::Slider s;
        s.min = -40;
        s.max = 40;
        s.value = 40;
        s.onValueChanged.push_back({steer.ref(), [this](float v) { heading = v; }});
        steer.setUi(platform::UiElement(s, platform::RectLayout{}));
        pauzer.setActive(false);
        counter.setActive(false);
    }
    float sliderValue() { return steer.ui()->as<platform::Slider>()->value; }
};

TEST_F(ResumeCountdownTest, CentresTheSliderAndHoldsTheGameThroughThreeTwoOne) {
    script.begin();
    EXPECT_EQ(sliderValue(), 0);
    EXPECT_EQ(heading, 0);
    EXPECT_EQ(engine.timeScale(), 0);
    EXPECT_TRUE(counter.activeSelf());
    EXPECT_EQ(textOf(number), "3");
    // Three numbers share 1.8 s, so each stands for 0.6 s: 40 frames (0.67 s) is inside the "2",
    // and 80 frames (1.33 s) inside the "1".
    frames(40);  // 0.67 real seconds
    EXPECT_EQ(textOf(number), "2");
    frames(40);
    EXPECT_EQ(textOf(number), "1");
    EXPECT_EQ(engine.timeScale(), 0);
    // Game time stands still at scale 0, so the count has to run on real time or it would never
    // end.
    EXPECT_EQ(engine.time().time, 0);
    frames(30);  // the count is out after 1.8 s
    EXPECT_FALSE(counter.activeSelf());
    EXPECT_EQ(engine.timeScale(), 1);
}

TEST_F(ResumeCountdownTest, ForgivesForTwoGameSecondsAfterTheCount) {
    script.begin();
    EXPECT_TRUE(script.forgives());
    frames(110);
    ASSERT_EQ(engine.timeScale(), 1);
    // 1.9 and then 2.1 game seconds lie on either side of the two-second limit.
    gameSeconds(1.9);
    EXPECT_TRUE(script.forgives());
    gameSeconds(0.2);
    EXPECT_FALSE(script.forgives());
}

TEST_F(ResumeCountdownTest, WaitsWhileThePausePanelIsUp) {
    script.begin();
    frames(20);
    pauzer.setActive(true);
    // 300 frames are 5 real seconds, well over the 1.8 s of a whole count.
    frames(300);
    EXPECT_TRUE(script.counting());
    EXPECT_EQ(engine.timeScale(), 0);
    pauzer.setActive(false);
    script.begin();  // the resume begins it again from 3
    EXPECT_EQ(textOf(number), "3");
    frames(110);
    EXPECT_EQ(engine.timeScale(), 1);
}

TEST_F(ResumeCountdownTest, WithNothingToCountTheRunGoesOnAtOnce) {
    // With nothing to count, begin() itself has to release the game, as no frame runs before the
    // checks.
    script.from = 0;
    script.begin();
    EXPECT_EQ(engine.timeScale(), 1);
    EXPECT_FALSE(counter.activeSelf());
    EXPECT_TRUE(script.forgives());
}

}  // namespace
