// Forward movers: pace by "fly", own axes, the sinking mover and the wandering one.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "run/course/scenery_pacer.h"
#include "run/pace/forward_mover.h"
#include "run/pace/light_pacer.h"
#include "run/pace/runner_mover.h"
#include "run/pace/sideways_mover.h"
#include "run/pace/sinking_mover.h"
#include "run/pace/wandering_mover.h"
#include "state/keys.h"
#include "support/fixture.h"

namespace run_test {
namespace {

using platform::Object;
using platform::Vec3;

// Checks how far and which way the movers carry their object, by running frames of fixed length
// and comparing positions. Cases attach a mover, give it a pace through its speed or the store,
// and let the engine drive it. A mover already moves in its first frame, so a test either counts
// that frame or measures from after it.
class MoverTest : public testing_support::Fixture {
protected:
    // Frames of 0.25 s: distances come out exact.
    void run(int n) {
        for (int i = 0; i < n; ++i) engine.frame(0.25);
    }
    static void expectAt(const Object& o, Vec3 p) {
        const Vec3 at = o.transform().position();
        EXPECT_NEAR(at.x, p.x, 1e-4f);
        EXPECT_NEAR(at.y, p.y, 1e-4f);
        EXPECT_NEAR(at.z, p.z, 1e-4f);
    }
};

struct Pace {
    const char* what;
    std::function<void(MoverTest&, Object&)> attach;
    int fly;
    Vec3 perSecond;  // with speed 2 and no turn
};

class PaceTest : public MoverTest, public ::testing::WithParamInterface<Pace> {};

TEST_P(PaceTest, MovesAlongItsOwnAxisAtItsPace) {
    prefs().setInt(keys::fly, GetParam().fly);
    Object& o = make("Mover");
    GetParam().attach(*this, o);
    run(1);  // the first frame starts the scripts and moves them once
    const Vec3 start = o.transform().position();
    run(4);
    const Vec3 d = o.transform().position() - start;
    EXPECT_NEAR(d.x, GetParam().perSecond.x, 1e-4f);
    EXPECT_NEAR(d.y, GetParam().perSecond.y, 1e-4f);
    EXPECT_NEAR(d.z, GetParam().perSecond.z, 1e-4f);
}

template <class T>
std::function<void(MoverTest&, Object&)> withSpeed(float speed) {
    // The speed is captured by value, because the function is kept in the table after withSpeed
    // has returned.
    return [speed](MoverTest& t, Object& o) { t.attach<T>(o).speed = speed; };
}

// At speed 2 a run makes 4 * 2 = 8 a second and a flight 9.2 * 2 = 18.4. The unknown fly values
// tried, 3 and -1, bring the mover to a stop instead of falling back to the running pace.
INSTANTIATE_TEST_SUITE_P(
    Movers, PaceTest,
    ::testing::Values(
        Pace{"moving", withSpeed<run::ForwardMover>(2), 0, {0, 0, 8}},
        Pace{"moving2", withSpeed<run::SidewaysMover>(2), 0, {8, 0, 0}},
        Pace{"movingcamera run", withSpeed<run::RunnerMover>(2), 0, {0, 0, 8}},
        Pace{"movingcamera flight", withSpeed<run::RunnerMover>(2), 1, {0, 0, 18.4f}},
        Pace{"movingcamera unknown fly", withSpeed<run::RunnerMover>(2), 3, {0, 0, 0}},
        Pace{"movinglight run", withSpeed<run::LightPacer>(2), 0, {8, 0, 0}},
        Pace{"movinglight flight", withSpeed<run::LightPacer>(2), 1, {18.4f, 0, 0}},
        Pace{"movinglight unknown fly", withSpeed<run::LightPacer>(2), -1, {0, 0, 0}}),
    [](const auto& paramInfo) {
        // GoogleTest allows no spaces in a test's name.
        std::string name = paramInfo.param.what;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

// A flight keeps the runner over the course; on foot the edge does not hold it (the fences and
// the run script see to that).
TEST_F(MoverTest, AFlightHoldsTheRunnerWithinItsEdge) {
    Object& o = make("Runner");
    o.transform().setLocalEulerAngles({0, 90, 0});  // heading straight for the side
    attach<run::RunnerMover>(o, [](run::RunnerMover& m) {
        m.speed = 1;
        m.flightEdge = 3.5f;
    });
    prefs().setInt(keys::fly, 1);
    run(8);  // 9.2 a second: 18.4 sideways, held at 3.5
    expectAt(o, {3.5f, 0, 0});
    // The hold left the runner right at its edge, so one second at 4 leads from 3.5 to 7.5.
    prefs().setInt(keys::fly, 0);
    run(4);  // 4 a second on foot, not held
    expectAt(o, {7.5f, 0, 0});
}

TEST_F(MoverTest, ForwardFollowsTheHeading) {
    Object& runner = make("Runner");
    runner.transform().setLocalEulerAngles({0, 90, 0});
    attach<run::RunnerMover>(runner).speed = 1;
    run(4);
    const Vec3 at = runner.transform().position();
    EXPECT_NEAR(std::fabs(at.x), 4, 1e-4f);
    EXPECT_NEAR(at.z, 0, 1e-4f);
}

TEST_F(MoverTest, FlightEndsInTheNextFrame) {
    Object& runner = make("Runner");
    attach<run::RunnerMover>(runner).speed = 1;
    prefs().setInt(keys::fly, 1);
    run(1);
    prefs().setInt(keys::fly, 0);
    run(1);
    expectAt(runner, {0, 0, 0.25f * 9.2f + 0.25f * 4});
}

TEST_F(MoverTest, SinkingMoverStopsForGoodAtTheFloor) {
    Object& o = make("Sinker");
    o.transform().setPosition({0, -3, 0});
    auto& sinker = attach<run::SinkingMover>(o);
    sinker.speed = 1;  // 0.5 a frame: -3.5, then -4.0 which is past the floor
    run(2);
    EXPECT_FLOAT_EQ(sinker.speed, 0);
    expectAt(o, {0, -4, 0});
    // Stopping sets the speed to 0 and does not pull the object back to the limit, hence the -4
    // above. Lifted to 10 it stays there, so the stop no longer depends on the height.
    o.transform().setPosition({0, 10, 0});
    run(2);
    expectAt(o, {0, 10, 0});
}

TEST_F(MoverTest, SinkingMoverStopsExactlyAtMinusThreePointNine) {
    Object& o = make("Sinker");
    o.transform().setPosition({0, -3.4f, 0});
    auto& sinker = attach<run::SinkingMover>(o);
    sinker.speed = 1;
    // -3.4 less 0.5 lands on the limit itself, which already counts as reached.
    run(1);
    EXPECT_FLOAT_EQ(sinker.speed, 0);
}

TEST_F(MoverTest, WanderingMoverDrawsAPaceEveryFrameEvenWhenTimeStandsStill) {
    Object& o = make("Wanderer");
    attach<run::WanderingMover>(o);
    float lastZ = 0;
    for (int i = 0; i < 50; ++i) {
        run(1);
        // The mover goes towards negative z, so the old z less the new one is positive, between
        // 0.75 and 1.5 a frame.
        const float step = lastZ - o.transform().position().z;
        lastZ = o.transform().position().z;
        EXPECT_GE(step, 4 * 0.75f * 0.25f - 1e-4f);
        EXPECT_LE(step, 4 * 1.5f * 0.25f + 1e-4f);
    }
    engine.setTimeScale(0);
    // A copy taken before the frames: had no pace been drawn, both generators would give the same
    // next value.
    platform::Random untouched = engine.random();
    run(3);
    EXPECT_FLOAT_EQ(o.transform().position().z, lastZ);
    EXPECT_NE(untouched.value(), engine.random().value());  // the paces were drawn all the same
}

TEST_F(MoverTest, MovingSpawnerTakesItsPaceFromTheStore) {
    Object& o = make("Spawner");
    attach<run::SceneryPacer>(o);
    // Stored after attaching, yet it counts from the first frame: one second at 4 * 2.5 makes 10.
    prefs().setFloat(keys::speedX, 2.5f);
    run(4);
    expectAt(o, {0, 0, 10});
}

}  // namespace
}  // namespace run_test
