// The run cycle as characters show it: strides that follow the pace, limbs opposite each other,
// a bank into turns, and a crash reaction when a running character is hidden.
#include "platform/anim/run_animator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace platform::anim {
namespace {

// The animator is fed frames of this length, and the helpers below turn seconds into a number of
// poses with it.
constexpr double kFrame = 1.0 / 60;

// Drives one character: runs it at `pace` along its heading for `seconds` of game time.
struct Runner {
    RunAnimator animator;
    Vec3 position{};
    float heading = 0;  // radians, 0 along +z, growing towards +x
    double time = 0;
    // Moves on by the full frame even when timeScale is 0, so the two clocks part company in a
    // paused game.
    double realTime = 0;
    double timeScale = 1;  // of the game clock to the real one; 0 stands the game still
    // One copy per step, newest last, so a test can look back over a stretch of frames.
    std::vector<RunPose> poses;

    // Turns first, then moves along the new heading, then advances the clocks, so the animator
    // gets a position, direction and time that belong to one frame. The pace itself is not passed
    // on: the animator has only the positions and times to tell it from. The result is a reference
    // into the animator, so a value to be compared with a later step is copied first.
    const RunAnimator::State& step(float pace, float turnRate = 0, bool shown = true,
                                   double dt = kFrame) {
        heading += turnRate * static_cast<float>(dt);
        const Vec3 forward{std::sin(heading), 0, std::cos(heading)};
        position = position + forward * (pace * static_cast<float>(dt));
        time += dt * timeScale;
        realTime += dt;
        const auto& s = animator.advance(1, {position, forward, time, shown, realTime});
        poses.push_back(s.run);
        return s;
    }
    // Steps until the added-up frames reach `seconds`; two seconds are about 120 steps.
    void run(float pace, double seconds, float turnRate = 0) {
        for (double t = 0; t < seconds; t += kFrame) step(pace, turnRate);
    }
    // Strides in the last `seconds`: each stride the left leg passes forward once.
    int stridesInLast(double seconds) const {
        const std::size_t n = static_cast<std::size_t>(seconds / kFrame);
        int count = 0;
        // A stride is counted where the swing rises through zero. The pose before the window is
        // read too, so more than n poses must have been recorded: for four seconds, more than 240.
        for (std::size_t i = poses.size() - n; i < poses.size(); ++i)
            if (poses[i - 1].swing <= 0 && poses[i].swing > 0) ++count;
        return count;
    }
    // Takes the size of the swing without its sign, so either leg forward counts. At least as many
    // poses as the window holds must have been recorded, or the unsigned start index wraps.
    float largestSwingInLast(double seconds) const {
        const std::size_t n = static_cast<std::size_t>(seconds / kFrame);
        float largest = 0;
        for (std::size_t i = poses.size() - n; i < poses.size(); ++i)
            largest = std::max(largest, std::abs(poses[i].swing));
        return largest;
    }
};

TEST(RunAnimator, StrideRateFollowsThePace) {
    struct Case {
        float pace;
        int minStrides, maxStrides;  // in four game seconds
    };
    // The middles of the ranges are 10, 20 and 24 strides, or 2.5, 5 and 6 a second. Doubling the
    // pace doubles the rate, but ten times the pace does not give 100 strides: the rate levels
    // off. One stride either way allows for where the window cuts the cycle.
    for (const Case c :
         {Case{kBasePace, 9, 11}, Case{2 * kBasePace, 19, 21}, Case{10 * kBasePace, 23, 25}}) {
        Runner r;
        r.run(c.pace, 2);  // up to pace
        r.run(c.pace, 4);
        const int strides = r.stridesInLast(4);
        EXPECT_GE(strides, c.minStrides) << "pace " << c.pace;
        EXPECT_LE(strides, c.maxStrides) << "pace " << c.pace;
        // A faster runner takes quicker strides, not wider ones: the reach is the same at all
        // three paces.
        EXPECT_NEAR(r.largestSwingInLast(1), kMaxSwing, 0.02f) << "pace " << c.pace;
    }
}

TEST(RunAnimator, StandingStillStopsTheLimbs) {
    Runner r;
    r.run(kBasePace, 1);
    r.run(0, 2);
    // The window starts a second and a half after the stop, so the limbs may ease to rest instead
    // of freezing at once.
    EXPECT_LT(r.largestSwingInLast(0.5), 0.01f);
    EXPECT_LT(r.poses.back().bob, 0.001f);
    EXPECT_LT(r.poses.back().pace, 0.01f);
}

TEST(RunAnimator, LimbsSwingOppositeEachOther) {
    Runner r;
    r.run(kBasePace, 1.1);
    const RunPose pose = r.poses.back();
    // Near the middle of a stride all angles are about zero and the comparisons below would say
    // nothing, so the pose must be clearly off centre.
    ASSERT_GT(std::abs(pose.swing), 0.05f);
    EXPECT_FLOAT_EQ(limbAngle(pose, Limb::LegLeft), -limbAngle(pose, Limb::LegRight));
    EXPECT_FLOAT_EQ(limbAngle(pose, Limb::ArmLeft), -limbAngle(pose, Limb::ArmRight));
    // An arm goes back as the leg of its side goes forward.
    EXPECT_LT(limbAngle(pose, Limb::LegLeft) * limbAngle(pose, Limb::ArmLeft), 0);
    EXPECT_EQ(limbAngle(pose, Limb::None), 0);
}

TEST(RunAnimator, LeansIntoTurnsWhileRunningOnly) {
    struct Case {
        float pace, turnRate;
        int sign;  // of the bank
    };
    // The heading grows towards +x, and a positive turn rate must give a positive bank. The last
    // case turns faster than the others but on the spot, and must stay upright.
    for (const Case c : {Case{kBasePace, 1.2f, 1}, Case{kBasePace, -1.2f, -1},
                         Case{kBasePace, 0, 0}, Case{0, 2.0f, 0}}) {
        Runner r;
        r.run(c.pace, 1);
        r.run(c.pace, 1, c.turnRate);
        const float bank = r.poses.back().bank;
        // Multiplying by the sign lets one check serve both directions: a bank of -0.2 in a
        // left-out-of-zero turn of -1.2 becomes 0.2 and passes.
        if (c.sign == 0)
            EXPECT_NEAR(bank, 0, 1e-3f) << c.pace << " " << c.turnRate;
        else
            EXPECT_GT(bank * float(c.sign), 0.1f) << c.pace << " " << c.turnRate;
        EXPECT_LE(std::abs(bank), kMaxBank);
    }
}

TEST(RunAnimator, APausedGameHoldsThePose) {
    Runner r;
    r.run(kBasePace, 1.05);
    const RunPose before = r.poses.back();
    // Neither clock nor position moves here, so distance over time would be 0 / 0; the pose has to
    // come through unchanged.
    for (int i = 0; i < 30; ++i) r.step(0, 0, true, 0);  // time stands still
    EXPECT_FLOAT_EQ(r.poses.back().swing, before.swing);
    EXPECT_FLOAT_EQ(r.poses.back().phase, before.phase);
}

TEST(RunAnimator, AJumpIsNotAPace) {
    Runner r;
    r.run(kBasePace, 1);
    // Taken as running, 40 units in one frame would be a pace of 2,400 a second.
    r.position = r.position + Vec3{0, 0, 40};  // a continue puts the runner somewhere else
    r.step(kBasePace);
    EXPECT_LT(r.poses.back().pace, kBasePace * 1.1f);
}

TEST(RunAnimator, ARunnerHiddenWhileRunningCrashes) {
    Runner r;
    r.run(kBasePace, 1);
    const auto& first = r.step(0, 0, false);
    EXPECT_TRUE(first.crash.active);
    // Copied, because the next step may change the state `first` refers to.
    float lastTumble = first.crash.tumble;
    double t = 0;
    // Covers the fall itself, the first third of the crash and a little more; the tumble may pause
    // but never go back.
    for (; t < kCrashSeconds / 3 + 0.05; t += kFrame) {
        const auto& s = r.step(0, 0, false);
        EXPECT_GE(s.crash.tumble, lastTumble);
        lastTumble = s.crash.tumble;
    }
    EXPECT_TRUE(r.step(0, 0, false).crash.active) << "it lies there a while after the fall";
    EXPECT_GT(lastTumble, 1.0f) << "it falls over";
    // Carries on with the same t, so both loops together last just over the whole crash.
    for (; t < kCrashSeconds + 0.1; t += kFrame) r.step(0, 0, false);
    EXPECT_FALSE(r.step(0, 0, false).crash.active);
}

// The end screen stands the game still at the crash; the tumble plays out on the real clock
// behind it, and a paused runner that is still shown keeps its pose.
TEST(RunAnimator, ACrashPlaysOutWhileTheGameStandsStill) {
    Runner r;
    r.run(kBasePace, 1);
    r.timeScale = 0;
    // The position still moves in these two steps while the game clock stands, and the swing must
    // not change at all.
    const float swing = r.step(kBasePace).run.swing;
    EXPECT_EQ(r.step(kBasePace).run.swing, swing) << "a paused runner holds its stride";
    r.step(0, 0, false);
    float tumble = 0;
    for (double t = 0; t < kCrashSeconds / 3 + 0.05; t += kFrame)
        tumble = r.step(0, 0, false).crash.tumble;
    EXPECT_GT(tumble, 1.0f) << "it falls over with the game clock stopped";
    // A whole crash length on top of the third already played, so the end is surely passed.
    for (double t = 0; t < kCrashSeconds; t += kFrame) r.step(0, 0, false);
    EXPECT_FALSE(r.step(0, 0, false).crash.active) << "and the crash is over";
}

TEST(RunAnimator, ACrashFlashesAndBurstsIntoSparksThatFallAndGo) {
    Runner r;
    r.run(kBasePace, 1);
    CrashPose crash = r.step(0, 0, false).crash;
    EXPECT_GT(crash.flash, 0.9f);
    std::vector<float> highest(kCrashSparks, 0);
    int left = 0, right = 0;
    // Stops just short of the end, so the last pose seen still belongs to a running crash.
    for (double t = 0; t < kCrashSeconds - 0.05; t += kFrame) {
        crash = r.step(0, 0, false).crash;
        if (crash.age > kFlashSeconds) {
            EXPECT_EQ(crash.flash, 0) << crash.age;
        }
        for (int i = 0; i < kCrashSparks; ++i) {
            const Spark s = crashSpark(crash, i);
            ASSERT_GE(s.position.y, 0) << "spark " << i << " under the floor at " << crash.age;
            highest[std::size_t(i)] = std::max(highest[std::size_t(i)], s.position.y);
            if (crash.age >= 0.75f * kCrashSeconds) {
                EXPECT_EQ(s.size, 0) << "spark " << i << " at " << crash.age;
            }
            // The runner kept to x = 0, so the sign of x tells the side. A spark is counted again
            // in each early frame; only whether a side got some matters.
            if (crash.age < 0.1f) {
                EXPECT_GT(s.size, 0);
                EXPECT_GT(s.velocity.y, 0) << "spark " << i << " flies up at first";
                (s.position.x < 0 ? left : right) += 1;
            }
        }
    }
    for (float h : highest) EXPECT_GT(h, kChestHeight + 0.1f);  // up from the chest...
    EXPECT_LT(crashSpark(crash, 0).position.y, kChestHeight);   // ...and down again
    EXPECT_GT(left, 0);
    EXPECT_GT(right, 0);
    EXPECT_EQ(crashSpark(CrashPose{}, 0).size, 0) << "no crash, no sparks";
}

TEST(RunAnimator, ShownAgainEndsTheCrash) {
    Runner r;
    r.run(kBasePace, 1);
    r.step(0, 0, false);
    // Makes sure there is a crash to end; otherwise the next check would pass for nothing.
    ASSERT_TRUE(r.step(0, 0, false).crash.active);
    EXPECT_FALSE(r.step(0, 0, true).crash.active);
}

TEST(RunAnimator, AStandingCharacterHiddenDoesNotCrash) {
    Runner r;
    // Being hidden is not enough: the character must have been moving just before.
    r.run(0, 1);
    EXPECT_FALSE(r.step(0, 0, false).crash.active);
}

TEST(RunAnimator, ForgetsWhatItNoLongerSees) {
    Runner r;
    r.run(kBasePace, 1);
    // Half a second unseen is still remembered, two seconds are not; the limit lies in between.
    r.animator.prune(r.time + 0.5);
    EXPECT_EQ(r.animator.tracked(), 1u);
    r.animator.prune(r.time + 2);
    EXPECT_EQ(r.animator.tracked(), 0u);
    r.run(kBasePace, 1);
    // The runner was last seen at about 2 s, so at 0.1 s its age is negative. A plain age limit
    // would keep it until the new clock caught up.
    r.animator.prune(0.1);  // a new game's clock
    EXPECT_EQ(r.animator.tracked(), 0u);
}

TEST(RunAnimator, KnowsTheRigsPartsByName) {
    EXPECT_EQ(limbNamed("ArmLeft"), Limb::ArmLeft);
    EXPECT_EQ(limbNamed("ArmRight"), Limb::ArmRight);
    EXPECT_EQ(limbNamed("LegLeft"), Limb::LegLeft);
    EXPECT_EQ(limbNamed("LegRight"), Limb::LegRight);
    // The match is exact, case included, and other parts get None, which limbAngle leaves at 0.
    EXPECT_EQ(limbNamed("Head"), Limb::None);
    EXPECT_EQ(limbNamed("armleft"), Limb::None);
}

}  // namespace
}  // namespace platform::anim
