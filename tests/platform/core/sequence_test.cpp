/*
 * Drives coroutine sequences through engine frames and checks when each step runs. A script's
 * run() executes up to its first wait inside the call itself; after that the engine resumes it
 * from a frame once enough game time has passed. The tests therefore start sequences, advance
 * frames and then read what the steps recorded. Several of them cover what ends a sequence early,
 * and what does not.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fixture.h"

namespace {

using platform::Object;
using platform::Script;
using platform::Sequence;

// Records each step of a sequence with the game time at which it ran.
class Stepper : public Script {
public:
    std::vector<std::pair<std::string, double>> steps;
    float firstWait = 1.0f, secondWait = 0.5f;

    Sequence run() {
        steps.emplace_back("first", time().time);
        co_await wait(firstWait);
        steps.emplace_back("second", time().time);
        co_await wait(secondWait);
        steps.emplace_back("third", time().time);
    }
};

class SequenceTest : public testing_support::Fixture {};

TEST_F(SequenceTest, FirstStepRunsInsideTheCallThenWaitsGameSeconds) {
    Object& o = make("o");
    auto& s = attach<Stepper>(o);
    s.run();
    ASSERT_EQ(s.steps.size(), 1u);
    EXPECT_EQ(s.steps[0].first, "first");
    frames(59);  // 59/60 s: not yet due
    EXPECT_EQ(s.steps.size(), 1u);
    frames(1);
    ASSERT_EQ(s.steps.size(), 2u);
    EXPECT_NEAR(s.steps[1].second, 1.0, 1e-6);
    // The second wait of 0.5 s is 30 frames at 1/60 s, and a sequence that has run to its end no
    // longer counts as live.
    frames(30);
    ASSERT_EQ(s.steps.size(), 3u);
    EXPECT_EQ(engine.sequences().live(), 0u);
}

TEST_F(SequenceTest, TimeScaleStretchesWaitsAndZeroFreezesThem) {
    Object& o = make("o");
    auto& s = attach<Stepper>(o);
    engine.setTimeScale(0);
    s.run();
    // At scale zero game time stands still, so ten seconds' worth of frames bring the wait no
    // nearer its end.
    frames(600);
    EXPECT_EQ(s.steps.size(), 1u);
    engine.setTimeScale(0.5f);
    frames(119);
    EXPECT_EQ(s.steps.size(), 1u);
    frames(1);  // 120 frames at half speed: one game second
    EXPECT_EQ(s.steps.size(), 2u);
}

TEST_F(SequenceTest, DueSequencesResumeEarliestFirst) {
    std::vector<std::string> order;
    struct Tagged : Script {
        std::vector<std::string>* order = nullptr;
        std::string name;
        float delay = 0;
        Sequence run() {
            co_await wait(delay);
            order->push_back(name);
        }
    };
    Object& o = make("o");
    // The sequences start in the order late, early, middle, so resuming them in starting order
    // would fail the comparison below.
    for (auto [name, delay] : {std::pair{"late", 0.3f}, {"early", 0.1f}, {"middle", 0.2f}}) {
        auto& t = attach<Tagged>(o);
        t.order = &order;
        t.name = name;
        t.delay = delay;
        t.run();
    }
    engine.frame(0.25);  // the first frame's clock passes all three at once
    engine.frame(0.25);
    EXPECT_EQ(order, (std::vector<std::string>{"early", "middle", "late"}));
}

TEST_F(SequenceTest, EndedByObjectGoingInactiveButNotByDisablingTheScript) {
    Object& parent = make("parent");
    Object& child = make("child", &parent);
    auto& onChild = attach<Stepper>(child);
    Object& other = make("other");
    auto& disabled = attach<Stepper>(other);

    onChild.run();
    disabled.run();
    disabled.setEnabled(false);
    parent.setActive(false);  // the child goes inactive in the hierarchy
    parent.setActive(true);   // coming back does not revive the sequence
    frames(120);
    // The child keeps only the step that ran inside run(). The disabled script gets through all
    // three, since 120 frames cover its 1.5 s of waits.
    EXPECT_EQ(onChild.steps.size(), 1u);
    EXPECT_EQ(disabled.steps.size(), 3u);
}

TEST_F(SequenceTest, ZeroWaitResumesInTheNextFrameNotInALoop) {
    struct Looper : Script {
        int ticks = 0;
        Sequence run() {
            for (;;) {
                ++ticks;
                co_await wait(0);
            }
        }
    };
    Object& o = make("o");
    auto& l = attach<Looper>(o);
    l.run();
    frames(3);
    // One tick comes from inside run() and one from each of the three frames. A zero wait resumed
    // within the same frame would keep that frame from finishing.
    EXPECT_EQ(l.ticks, 4);
}

TEST_F(SequenceTest, ASequenceThatSwitchesItsOwnObjectOffEndsSafely) {
    struct SelfStopper : Script {
        int after = 0;
        Sequence run() {
            co_await wait(0.1f);
            object().setActive(false);  // ends this very sequence while it runs
            // An ended sequence still runs on to its next co_await, so this increment happens and
            // the one after the wait does not.
            ++after;
            co_await wait(0.1f);
            ++after;
        }
    };
    Object& o = make("o");
    auto& s = attach<SelfStopper>(o);
    s.run();
    frames(30);
    EXPECT_EQ(s.after, 1);
    EXPECT_EQ(engine.sequences().live(), 0u);
}

TEST_F(SequenceTest, DestroyingTheObjectEndsItsSequences) {
    Object& o = make("o");
    auto& s = attach<Stepper>(o);
    s.run();
    engine.destroy(o.ref());
    frames(120);
    EXPECT_EQ(engine.sequences().live(), 0u);
}

}  // namespace
