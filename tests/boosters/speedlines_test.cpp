// The speed lines of a flight: shown only while it lasts, fading in and out, rushing towards the
// camera and coming round again.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "boosters/common/speed_lines.h"
#include "support/fixture.h"

namespace {

constexpr float kSpeed = 30, kSpan = 10, kBehind = -5, kAlpha = 0.6f;

class SpeedLinesTest : public testing_support::Fixture {
protected:
    platform::Object& flyer = make("Flyer");
    platform::Object& lines = make("Lines");
    // Members are built in the order they are declared, and streaks() makes its set a child of
    // `lines`, so `lines` has to stand above both sets.
    platform::Object& setA = streaks("A");
    platform::Object& setB = streaks("B");
    boosters::SpeedLines* script = nullptr;

    platform::Object& streaks(const char* name) {
        platform::Object& set = make(name, &lines);
        // Each set has a material of its own, so the alpha read from one says nothing about the
        // other.
        auto material = std::make_shared<platform::Material>();
        // An alpha below 1 shows whether the fade scales the material's own alpha or simply runs
        // up to 1.
        material->setColor({1, 1, 1, kAlpha});
        set.addRenderer({"box", material});
        set.setActive(false);
        return set;
    }
    void open() {
        // The flight is off before the script is attached, so its first frame finds none and each
        // test chooses when one begins.
        flyer.setActive(false);
        script = &attach<boosters::SpeedLines>(lines, {{"flight", flyer},
                                                       {"speed", kSpeed},
                                                       {"span", kSpan},
                                                       {"behind", kBehind},
                                                       {"fadeIn", 0.25f},
                                                       {"fadeOut", 0.5f},
                                                       {"sway", 30.0f}});
        frames();
    }
    static float alphaOf(platform::Object& set) { return set.renderer()->material->color().a; }
    static float zOf(platform::Object& set) { return set.transform().localPosition().z; }
    // Degrees the set is turned about z.
    static float turnOf(platform::Object& set) {
        // Turns the x axis by the set's rotation and reads the angle it then makes, from -180 to
        // 180; 57.29578 is the number of degrees in a radian.
        const platform::Vec3 x = set.transform().localRotation() * platform::Vec3{1, 0, 0};
        return std::atan2(x.y, x.x) * 57.29578f;
    }
};

TEST_F(SpeedLinesTest, ShowOnlyInAFlightFadingInAndOut) {
    open();
    frames(30);
    EXPECT_FALSE(setA.activeSelf());
    EXPECT_FALSE(setB.activeSelf());
    flyer.setActive(true);
    frames();
    EXPECT_TRUE(setA.activeSelf() && setB.activeSelf());
    // One frame of 1/60 s is about 0.07 of the 0.25 s fade, hence the bound of a tenth.
    EXPECT_LT(alphaOf(setA), 0.1f * kAlpha);  // just begun to fade in
    gameSeconds(0.3);
    EXPECT_FLOAT_EQ(alphaOf(setA), kAlpha);
    EXPECT_FLOAT_EQ(script->strength(), 1);
    flyer.setActive(false);
    // Half of the 0.5 s fade-out, so about 0.3 of the 0.6 alpha is left; the tolerance allows for
    // a frame more or less.
    gameSeconds(0.25);
    EXPECT_TRUE(setA.activeSelf()) << "they rush on while they fade";
    EXPECT_NEAR(alphaOf(setB), 0.5f * kAlpha, 0.05f);
    // 0.55 s after the flight ended the fade-out is over, and only then may the sets be switched
    // off.
    gameSeconds(0.3);
    EXPECT_FALSE(setA.activeSelf());
    EXPECT_FALSE(setB.activeSelf());
    EXPECT_FLOAT_EQ(script->strength(), 0);
}

TEST_F(SpeedLinesTest, RushTowardsTheCameraAndComeRoundTurnedAnew) {
    open();
    EXPECT_FLOAT_EQ(zOf(setA), kBehind);  // end to end from where they pass the camera
    EXPECT_FLOAT_EQ(zOf(setB), kBehind + kSpan);
    flyer.setActive(true);
    // Two sets of length 10 end to end make a lap of 20, so z stays from -5 up to but not
    // including 15.
    const float lap = 2 * kSpan;
    float lastZ = zOf(setA);
    float lastTurn = turnOf(setA);
    int laps = 0;
    for (int frame = 0; frame < 180; ++frame) {
        frames();
        const float z = zOf(setA);
        const float step = static_cast<float>(kDt) * kSpeed;
        ASSERT_GE(z, kBehind);
        ASSERT_LT(z, kBehind + lap);
        if (z > lastZ) {  // came round to the front
            ++laps;
            // Coming round adds a whole lap and keeps the overshoot: from -4.8 a step of 0.5 leads
            // to -5.3 and so to 14.7. A jump to a fixed z would open a gap between the sets.
            EXPECT_NEAR(z, lastZ - step + lap, 1e-3f);
            // `sway` bounds the turn to 30 degrees either way; the extra 0.01 is for float
            // rounding.
            EXPECT_LE(std::abs(turnOf(setA)), 30.01f);
            EXPECT_GT(std::abs(turnOf(setA) - lastTurn), 1) << "lap " << laps;
            lastTurn = turnOf(setA);
        } else {
            EXPECT_NEAR(z, lastZ - step, 1e-3f);
        }
        lastZ = z;
    }
    EXPECT_GE(laps, 4);  // 3 s at 30 a second over a lap of 20
    // Either set may be the one in front by now, so only the size of the distance counts.
    EXPECT_NEAR(std::abs(zOf(setA) - zOf(setB)), kSpan, 1e-3f) << "they stay end to end";
}

TEST_F(SpeedLinesTest, StandStillWhileTheGameIsPaused) {
    open();
    flyer.setActive(true);
    gameSeconds(0.1);
    const float z = zOf(setA), alpha = alphaOf(setA);
    engine.setTimeScale(0);
    // The flight ends during the pause, and the 60 frames would outlast the 0.5 s fade-out:
    // neither the fade nor the rush may advance until game time does.
    flyer.setActive(false);
    frames(60);
    EXPECT_FLOAT_EQ(zOf(setA), z);
    EXPECT_FLOAT_EQ(alphaOf(setA), alpha);
    EXPECT_TRUE(setA.activeSelf());
}

}  // namespace
