// Course spawning, the spawn rhythm and the clean-up scripts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/base/log.h"
#include "platform/core/engine.h"
#include "run/course/centre_spawner.h"
#include "run/course/edge_spawner.h"
#include "run/course/lifetime_limit.h"
#include "run/course/obstacle_sweeper.h"
#include "run/course/scenery_pacer.h"
#include "run/course/scenery_rhythm.h"
#include "run/course/scenery_spawner.h"
#include "run/course/short_lifetime.h"
#include "run/course/sweeper.h"
#include "state/keys.h"
#include "support/fixture.h"

namespace run_test {
namespace {

using platform::Object;
using platform::TemplateRef;

// The crate template records the position, rotation and time of each copy made from it, so these
// tests count copies in its lists instead of searching the level for objects.
class SpawnerTest : public testing_support::Fixture {
protected:
    std::shared_ptr<testing_support::TestTemplate> crate = templ("Crate");
    // The same template fills slots 0 to 4, so whichever slot a spawner picks yields a copy and
    // the random pick cannot change the counts.
    std::vector<TemplateRef> fiveCrates() { return {crate, crate, crate, crate, crate}; }
    // An x of 100 lies far outside both tested ranges, so a copy that took the spawner's own x
    // would fail the bounds. The quarter turn makes the copied rotation differ from the default
    // one.
    Object& line() {
        Object& o = make("Line");
        o.transform().setPosition({100, 2, 30});
        o.transform().setLocalEulerAngles({0, 90, 0});
        return o;
    }
};

struct Range {
    // Becomes the suffix of the test's name, so it may hold only letters, digits and underscores.
    const char* what;
    bool centred;  // Spawner2
    float lo, hi;
};

class SpawnRangeTest : public SpawnerTest, public ::testing::WithParamInterface<Range> {};

TEST_P(SpawnRangeTest, CopiesOnTheSpawnersLineAtAWorldXInItsRange) {
    Object& o = line();
    const std::vector<testing_support::Wiring> wiring{{"cars", fiveCrates()}, {"delayTimer", 0}};
    if (GetParam().centred)
        attach<run::CentreSpawner>(o, wiring);
    else
        attach<run::EdgeSpawner>(o, wiring);
    frames(400);  // a delay of 0 spawns in every frame
    ASSERT_EQ(crate->placed.size(), 400u);
    float lo = 1e9f, hi = -1e9f;
    for (const auto& p : crate->placed) {
        lo = std::min(lo, p.x);
        hi = std::max(hi, p.x);
        EXPECT_FLOAT_EQ(p.y, 2);
        EXPECT_FLOAT_EQ(p.z, 30);
    }
    EXPECT_GE(lo, GetParam().lo);
    EXPECT_LE(hi, GetParam().hi);
    EXPECT_LT(lo, GetParam().lo + 0.1f);  // the whole range is used
    EXPECT_GT(hi, GetParam().hi - 0.1f);
    EXPECT_EQ(crate->turned.back(), o.transform().rotation());
}

INSTANTIATE_TEST_SUITE_P(Spawners, SpawnRangeTest,
                         ::testing::Values(Range{"Spawner", false, 2, 5},
                                           Range{"Spawner2", true, -3, 3}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.what); });

TEST_F(SpawnerTest, FirstCopyComesOneDelayAfterStartThenOneEachDelay) {
    attach<run::EdgeSpawner>(line(), {{"cars", fiveCrates()}, {"delayTimer", 0.5f}});
    for (int i = 0; i < 7; ++i) engine.frame(0.25);  // 1.75 s
    EXPECT_EQ(crate->placed.size(), 3u);             // at 0.5, 1.0 and 1.5 s after the start
}

// A flight-paced spawner counts down as much faster in a turbo flight as the flight goes (a
// twentieth more, for the longer frame steps), so copies keep their spacing along the course;
// on foot, or without the flag, it keeps its delay. A "fly" no branch knows stops it with the
// runner.
struct FlightCase {
    const char* what;
    bool paced;
    int fly;
    std::size_t copies;  // in 10 s with a delay of 1 s
};

class FlightPacedTest : public SpawnerTest, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(FlightPacedTest, CountsDownAtThePaceOfTheFlight) {
    const FlightCase c = GetParam();
    prefs().setInt(keys::fly, c.fly);
    attach<run::CentreSpawner>(
        line(), {{"cars", fiveCrates()}, {"delayTimer", 1.0f}, {"flightPaced", c.paced}});
    for (int i = 0; i < 1280; ++i) engine.frame(1.0 / 128);  // 10 s
    EXPECT_EQ(crate->placed.size(), c.copies);
}

INSTANTIATE_TEST_SUITE_P(Spawners, FlightPacedTest,
                         ::testing::Values(FlightCase{"OnFoot", true, 0, 10},
                                           FlightCase{"InAFlight", true, 1, 23},
                                           FlightCase{"NotPaced", false, 1, 10},
                                           FlightCase{"FlyUnknown", true, 2, 0}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.what); });

TEST_F(SpawnerTest, APickThatNamesNoTemplateTriesAgainNextFrame) {
    // Slots 1 to 4 are empty.
    attach<run::CentreSpawner>(line(), {{"cars", {crate, nullptr}}, {"delayTimer", 100}});
    engine.frame(0.25);
    engine.setTimeScale(400);  // past the first delay in one frame
    engine.frame(0.25);
    engine.setTimeScale(1);
    int frame = 0;
    while (crate->placed.empty() && frame < 1000) {
        engine.frame(0.25);
        ++frame;
    }
    ASSERT_EQ(crate->placed.size(), 1u);
    for (int i = 0; i < 100; ++i) engine.frame(0.25);  // 25 s: the next delay has not run out
    EXPECT_EQ(crate->placed.size(), 1u);
}

TEST_F(SpawnerTest, MovingSpawnerSpawnsInItsFirstFrameThenAtTheStoredDelay) {
    prefs().setFloat(keys::delayTimerX, 0.5f);
    auto& s = attach<run::ScenerySpawner>(line());
    s.templates = fiveCrates();
    platform::Log::clear();
    engine.frame(0.25);
    EXPECT_EQ(crate->placed.size(), 1u);
    for (int i = 0; i < 4; ++i) engine.frame(0.25);
    EXPECT_EQ(crate->placed.size(), 3u);  // at 0, 0.5 and 1.0 s
    EXPECT_TRUE(platform::Log::contains("aaaaaaaaaaaaaa0.5"));
    for (const auto& p : crate->placed) {
        EXPECT_GE(p.x, 2);
        EXPECT_LE(p.x, 5);
    }
}

TEST_F(SpawnerTest, RhythmSwitchesAfterTwentySeconds) {
    attach<run::SceneryRhythm>(make("Rhythm"));
    engine.frame(0.25);
    EXPECT_FLOAT_EQ(prefs().getFloat(keys::delayTimerX, 0), 0.34f);
    EXPECT_FLOAT_EQ(prefs().getFloat(keys::speedX, 0), 2.5f);
    for (int i = 0; i < 79; ++i) engine.frame(0.25);  // 20 s after the start
    EXPECT_FLOAT_EQ(prefs().getFloat(keys::delayTimerX, 0), 0.34f);
    engine.frame(0.25);
    EXPECT_FLOAT_EQ(prefs().getFloat(keys::delayTimerX, 0), 0.85f);
    EXPECT_FLOAT_EQ(prefs().getFloat(keys::speedX, 0), 0.996f);
    // Written again in every later frame.
    prefs().setFloat(keys::speedX, 7);
    engine.frame(0.25);
    EXPECT_FLOAT_EQ(prefs().getFloat(keys::speedX, 0), 0.996f);
}

TEST_F(SpawnerTest, RhythmWaitsStandStillWhileTimeDoes) {
    attach<run::SceneryRhythm>(make("Rhythm"));
    engine.setTimeScale(0);
    for (int i = 0; i < 5000; ++i) engine.frame(0.25);
    EXPECT_FLOAT_EQ(prefs().getFloat(keys::delayTimerX, 0), 0.34f);
}

TEST_F(SpawnerTest, MovingSpawnersNewIntervalTakesEffectAtItsNextSpawn) {
    prefs().setFloat(keys::delayTimerX, 1);
    attach<run::ScenerySpawner>(line()).templates = fiveCrates();
    engine.frame(0.25);  // a copy at once, the next one a second later
    prefs().setFloat(keys::delayTimerX, 0.25f);
    for (int i = 0; i < 3; ++i) engine.frame(0.25);
    EXPECT_EQ(crate->placed.size(), 1u);  // the countdown under way keeps its second
    engine.frame(0.25);
    EXPECT_EQ(crate->placed.size(), 2u);
    engine.frame(0.25);
    EXPECT_EQ(crate->placed.size(), 3u);  // from then on every quarter second
}

// The moving spawner as the level builds it: the rhythm, the mover and the spawning on one
// object, before and after the switch at 20 s, and in a turbo flight, where it keeps its lead
// over the runner (2.3 times as fast, as the runner flies).
struct RhythmCase {
    const char* when;
    double from, to;  // game seconds
    int fly;
    float pace;      // units per game second
    float interval;  // game seconds between copies
    const char* logLine;
};

class RhythmTest : public SpawnerTest, public ::testing::WithParamInterface<RhythmCase> {
protected:
    // Frames of 1/128 s keep the clock exact in binary.
    static constexpr double kStep = 1.0 / 128;
    // Stops in the first frame whose clock is at or past t, and runs no frame if it is there
    // already. It needs a running time scale, since a clock at rest would never reach t.
    void runTo(double t) {
        while (engine.time().time < t) engine.frame(kStep);
    }
};

TEST_P(RhythmTest, MovingSpawnerKeepsThePaceAndIntervalOfItsTime) {
    const RhythmCase c = GetParam();
    Object& o = make("Mover");
    attach<run::SceneryRhythm>(o);
    attach<run::SceneryPacer>(o);
    attach<run::ScenerySpawner>(o, "spawnspawning").templates = fiveCrates();
    platform::Log::clear();
    engine.prefs().setInt(keys::fly, c.fly);
    runTo(c.from);
    const float z0 = o.transform().position().z;
    const double t0 = engine.time().time;
    const std::size_t first = crate->times.size();
    runTo(c.to);
    const double span = engine.time().time - t0;
    EXPECT_NEAR((o.transform().position().z - z0) / span, c.pace, 0.01);
    ASSERT_GT(crate->times.size(), first + 10);
    // A copy comes in the first frame at which the interval has run out.
    for (std::size_t i = first + 1; i < crate->times.size(); ++i) {
        const double gap = crate->times[i] - crate->times[i - 1];
        EXPECT_GE(gap, c.interval - 1e-6) << i;
        EXPECT_LE(gap, c.interval + kStep + 1e-6) << i;
    }
    // A line after each spawn, folded: the interval is said once, its repeats counted.
    engine.diagnostics().flush();
    const auto lines = platform::Log::lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], std::string("[spawnspawning] ") + c.logLine);
    EXPECT_EQ(lines.back().rfind("[spawnspawning] ... repeated ", 0), 0u) << lines.back();
    EXPECT_LE(lines.size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(
    Rhythm, RhythmTest,
    ::testing::Values(RhythmCase{"FirstTwentySeconds", 1, 19.5, 0, 10, 0.34f, "aaaaaaaaaaaaaa0.34"},
                      RhythmCase{"AfterTwentySeconds", 20.5, 40, 0, 3.984f, 0.85f,
                                 "aaaaaaaaaaaaaa0.85"},
                      RhythmCase{"InAFlight", 20.5, 40, 1, 9.1632f, 0.85f, "aaaaaaaaaaaaaa0.85"},
                      RhythmCase{"FlyUnknown", 20.5, 40, 3, 0, 0.85f, "aaaaaaaaaaaaaa0.85"}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.when); });

class CleanUpTest : public testing_support::Fixture {};

TEST_F(CleanUpTest, ObstacleSweeperTakesOnlyObstacles) {
    auto& sweeper = attach<run::ObstacleSweeper>(make("Sweeper"));
    Object& obstacle = tagged("Obstacle", "die");
    Object& block = tagged("Block", "floor");
    sweeper.onContact(obstacle);
    sweeper.onContact(block);
    frames(1);
    EXPECT_EQ(count("Obstacle"), 0u);
    EXPECT_EQ(count("Block"), 1u);
}

TEST_F(CleanUpTest, SweeperTakesEverythingItMeetsThroughTheContactPhase) {
    Object& sweeper = tagged("Sweeper", "Untagged");
    attach<run::Sweeper>(sweeper);
    Object& runner = tagged("Runner", "Untagged");
    runner.transform().setPosition({0.3f, 0, 0});
    frames(1);
    EXPECT_EQ(count("Runner"), 0u);
}

TEST_F(CleanUpTest, TimedRemovalsCountGameTime) {
    attach<run::LifetimeLimit>(make("Old"));
    attach<run::ShortLifetime>(make("Brief"));
    engine.frame(0.25);
    for (int i = 0; i < 11; ++i) engine.frame(0.25);  // 2.75 s after the start
    EXPECT_EQ(count("Brief"), 1u);
    engine.frame(0.25);
    EXPECT_EQ(count("Brief"), 0u);
    engine.setTimeScale(0);
    for (int i = 0; i < 1000; ++i) engine.frame(0.25);
    EXPECT_EQ(count("Old"), 1u);
    engine.setTimeScale(1);
    for (int i = 0; i < 447; ++i) engine.frame(0.25);  // 114.75 s after the start
    EXPECT_EQ(count("Old"), 1u);
    engine.frame(0.25);
    EXPECT_EQ(count("Old"), 0u);
}

}  // namespace
}  // namespace run_test
