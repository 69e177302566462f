// The end screen's fade: see-through while hidden and for the delay after it is shown, whole
// after the fade, and from the start again each time it is shown anew; real time, not the game's.
#include <gtest/gtest.h>

#include "run/end/fade_in.h"
#include "support/fixture.h"

namespace run_test {
namespace {

class FadeInTest : public testing_support::Fixture {
protected:
    platform::Object& panel = make("EndScreen");
    platform::Object& hud = make("Hud");

    FadeInTest() {
        panel.setUi(platform::UiElement(platform::Panel{}, {}));
        panel.setActive(false);
        attach<run::FadeIn>(hud, {{"panel", panel}, {"delay", 0.5f}, {"duration", 0.5f}});
    }
    float opacity() const { return panel.ui()->opacity(); }
    // Frames of 1/60 s for about `seconds`.
    void seconds(double s) { frames(int(s * 60 + 0.5)); }
};

TEST_F(FadeInTest, IsSeeThroughWhileHiddenThenFadesInAfterTheDelay) {
    frames(1);
    EXPECT_EQ(opacity(), 0) << "hidden, it waits see-through for its next showing";
    panel.setActive(true);
    seconds(0.4);
    EXPECT_EQ(opacity(), 0) << "still in the delay";
    seconds(0.35);
    EXPECT_GT(opacity(), 0.1f);
    EXPECT_LT(opacity(), 0.9f);
    seconds(0.3);
    EXPECT_FLOAT_EQ(opacity(), 1);
}

TEST_F(FadeInTest, ShownAgainItFadesInAgain) {
    panel.setActive(true);
    seconds(1.2);
    ASSERT_FLOAT_EQ(opacity(), 1);
    panel.setActive(false);
    frames(1);
    EXPECT_EQ(opacity(), 0);
    panel.setActive(true);
    seconds(0.3);
    EXPECT_EQ(opacity(), 0);
    seconds(0.9);
    EXPECT_FLOAT_EQ(opacity(), 1);
}

TEST_F(FadeInTest, FollowsRealTimeWhenTheGameIsSlowed) {
    engine.setTimeScale(0.1f);
    panel.setActive(true);
    seconds(1.2);
    EXPECT_FLOAT_EQ(opacity(), 1);
}

}  // namespace
}  // namespace run_test
