// The autopilot: steering around what is ahead, and restarting after each crash.
#include "run/autopilot/autopilot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "platform/core/engine.h"
#include "platform/levelfile/file_level_source.h"
#include "platform/prefs/prefs.h"
#include "support/temp_dir.h"

namespace {

using run::autopilot::Autopilot;
using run::autopilot::RunRecord;

// Drives the autopilot in a real engine through small levels written as JSON text, checking its
// steering, run records, restarts and the boosters and events it counts. A test hands its text to
// open(), which loads it as level 1, and play() then alternates the pilot's beforeFrame() with one
// engine frame. Results are read from the pilot's records, the engine's stored keys and the
// scene's objects. A crash adds a record by itself, while a run without one is recorded when
// finish() closes it, so tests that need such a record call finish() before runs().
const std::filesystem::path kAssets = std::filesystem::path(DRIFT_SOURCE_DIR) / "assets";

// A straight runner with the run script and the steering slider, an end screen, and whatever
// `extra` objects the test adds. The runner takes pick-ups as the run levels' rig does ("magn").
std::string levelWith(const std::string& extra, const std::string& restartScripts = "[]") {
    // The pieces are pasted in as they stand. `extra` must be one or more objects joined by
    // commas, with none at either end, because the joining comma is added here when `extra` is not
    // empty. `restartScripts` must be a complete JSON array.
    return R"({"objects": [
      {"name": "Runner", "tag": "magn", "collider": {"box": [0.6, 1.2, 0.6], "center": [0, 0.55, 0]},
       "scripts": [
         {"class": "movingcamera", "fields": {"speed": 1}},
         {"class": "slider", "fields": {"cul": "@/Runner"}},
         {"class": "die", "fields": {"PCScript": "@/Runner#movingcamera", "slider": "@/Hud/Steer",
                                     "diebutton2": "@/Hud/Restart", "cyl": "@/Runner/Body"}}],
       "children": [{"name": "Body"}]},
      {"name": "Hud", "ui": {"canvas": {}}, "children": [
        {"name": "Steer", "ui": {"slider": {"min": -40, "max": 40, "value": 0,
                                            "onValueChanged": "@/Runner#slider.Slider_Changed2"}}},
        {"name": "Restart", "active": false, "ui": {"button": {"label": "Restart"}},
         "scripts": )" +
           restartScripts + R"(}]})" + (extra.empty() ? "" : ", " + extra) + "]}";
}

// Spans the whole course a few units ahead: no steering gets past it.
const std::string kWall = R"({"name": "Wall", "tag": "die", "position": [0, 0.5, 3],
                              "collider": {"box": [40, 1, 0.5]}})";

// One engine serves the whole test, so in tests that loop over cases the stored keys outlive each
// open(); only the level is replaced.
class AutopilotTest : public ::testing::Test {
protected:
    platform::Engine engine;
    platform::levelfile::FileLevelSource source{kAssets};
    support::TempDir dir{"autopilot"};

    // The level is loaded on the spot, so its objects can be looked up before the first frame. A
    // failed ASSERT here leaves this helper, not the calling test.
    void open(const std::string& text) {
        source.overrideLevel(1, dir.write("level.json", text));
        engine.setLevelSource(&source);
        std::string error;
        ASSERT_TRUE(engine.loadLevelNow(1, &error)) << error;
    }
    // The pilot acts before the frame that should feel its steering. Sixty frames are one game
    // second at normal time scale.
    void play(Autopilot& pilot, int frames) {
        for (int i = 0; i < frames; ++i) {
            pilot.beforeFrame(engine);
            engine.frame(1.0 / 60);
        }
    }
    // Needs a root object named Runner, as levelWith() provides; the result of find() is used
    // without a null check.
    platform::Vec3 runnerAt() { return engine.find("/Runner")->transform().position(); }
};

// The runner is whatever carries one of the two run scripts; without one there is no run.
TEST_F(AutopilotTest, TheRunnerIsWhatCarriesARunScript) {
    struct Case {
        const char* script;
        std::size_t runs;
    };
    // "moving" drives a runner but is not a run script, so finish() has no run to close and the
    // list stays empty.
    for (const Case& c : {Case{"die", 1}, Case{"die1", 1}, Case{"moving", 0}}) {
        open(R"({"objects": [{"name": "Runner", "collider": {"box": [0.6, 1.2, 0.6]},
                              "scripts": [{"class": ")" +
             std::string(c.script) + R"("}]}]})");
        Autopilot pilot;
        play(pilot, 10);
        pilot.finish(engine);
        EXPECT_EQ(pilot.runs().size(), c.runs) << c.script;
    }
}

TEST_F(AutopilotTest, SteersAroundAnObstacleAhead) {
    // The crate covers x from -0.5 to 0.5 and z from 5.5 to 6.5, right across the runner's
    // straight path.
    open(levelWith(R"({"name": "Crate", "tag": "die", "position": [0, 0.5, 6],
                       "collider": {"box": [1, 1, 1]}})"));
    Autopilot pilot;
    float widest = 0;
    for (int i = 0; i < 180; ++i) {  // 3 s: 12 units, well past the crate
        play(pilot, 1);
        // The maximum is kept over all frames because the final x need not show how far the runner
        // swerved.
        widest = std::max(widest, std::abs(runnerAt().x));
    }
    EXPECT_TRUE(pilot.runs().empty());
    // The crate ends at z 6.5, so passing 8 rules out a runner that avoided the crash by not
    // getting there.
    EXPECT_GT(runnerAt().z, 8);
    EXPECT_GT(widest, 0.8f);  // half the crate and half the runner
}

TEST_F(AutopilotTest, KeepsStraightWhenNothingIsAhead) {
    open(levelWith(""));
    Autopilot pilot;
    play(pilot, 120);
    EXPECT_FLOAT_EQ(runnerAt().x, 0);
    EXPECT_FLOAT_EQ(pilot.heading(), 0);
}

TEST_F(AutopilotTest, ReportsEachCrashAndStartsTheLevelAgain) {
    open(levelWith(kWall));
    // These keys are set before the pilot's first frame, so they look like the leavings of an
    // earlier run.
    engine.prefs().setFloat("schet", 5000);
    engine.prefs().setInt("coin", 4);
    // An odd speed at the start makes the later check for 1 prove that the restart resets it.
    engine.setTimeScale(3);
    std::vector<RunRecord> reported;
    Autopilot pilot({}, [&](const RunRecord& r) { reported.push_back(r); });
    play(pilot, 300);
    // The wall's near face is at 2.75 and the runner's front at 0.3. At 4 units a second a run
    // lasts about 0.6 game seconds, so several fit into 300 frames.
    ASSERT_GE(pilot.runs().size(), 3u);
    EXPECT_EQ(reported.size(), pilot.runs().size());
    const RunRecord& first = pilot.runs().front();
    EXPECT_EQ(first.number, 1);
    EXPECT_TRUE(first.crashed);
    EXPECT_EQ(first.payout, 2);  // 5000 / 2000, halves to even
    // The 4 stored coins belong to the earlier run and must not be credited to this one.
    EXPECT_EQ(first.coins, 0);
    EXPECT_GT(first.gameSeconds, 0.3);
    EXPECT_EQ(pilot.runs()[1].payout, 0);    // the sum was paid out by the first crash
    EXPECT_FLOAT_EQ(engine.timeScale(), 1);  // a restart is at normal speed
    // The 4 coins left by an earlier run are paid once, with the first run's start.
    EXPECT_EQ(engine.prefs().getInt("money", -1), 4 + 2);
}

// The missions the runs finish are counted for the summary, and their rewards, paid as they
// finish, are not taken for the run's payout.
TEST_F(AutopilotTest, CountsTheMissionsFinishedApartFromThePayout) {
    const std::string tracker = R"({"name": "Counter", "scripts": [{"class": "missiontracker",
        "fields": {"endScreen": "@/Hud/Restart", "steer": "@/Hud/Steer"}}]})";
    open(levelWith(kWall + ", " + tracker));
    engine.prefs().setInt("mission.draws", 40);
    engine.prefs().setInt("mission.slot1", 2);  // play 3 runs
    engine.prefs().setInt("mission.progress1", 2);
    engine.prefs().setInt("mission.slot2", 0);
    engine.prefs().setInt("mission.slot3", 1);
    engine.prefs().setFloat("schet", 5000);
    engine.setTimeScale(3);
    Autopilot pilot;
    play(pilot, 300);
    ASSERT_GE(pilot.runs().size(), 2u);
    EXPECT_EQ(pilot.missionsFinished(), engine.prefs().getInt("mission.finished", 0));
    EXPECT_GE(pilot.missionsFinished(), 1);
    EXPECT_EQ(pilot.runs().front().payout, 2);
    EXPECT_EQ(engine.prefs().getInt("money", -1), 2 + engine.prefs().getInt("mission.paid", 0));
}

TEST_F(AutopilotTest, ClicksTheRestartButtonWhenTheLevelHasOne) {
    // The restart script is what makes the button do something; the other levels here leave its
    // script list empty.
    open(levelWith(kWall, R"([{"class": "restart", "fields": {"yourButton": "@/Hud/Restart"}}])"));
    engine.prefs().setInt("coin", 4);
    Autopilot pilot;
    play(pilot, 200);
    ASSERT_GE(pilot.runs().size(), 2u);
    // The fallback of -1 tells a written 0 from a missing key.
    EXPECT_EQ(engine.prefs().getInt("coin", -1), 0);  // the restart button's own reset
    EXPECT_GE(engine.prefs().getInt("reklama", 0), 1);
}

TEST_F(AutopilotTest, ClosesTheRunStillGoingAtTheEnd) {
    open(levelWith(""));
    Autopilot pilot;
    play(pilot, 60);
    pilot.finish(engine);
    ASSERT_EQ(pilot.runs().size(), 1u);
    EXPECT_FALSE(pilot.runs().front().crashed);
    // Sixty frames make one second, and the tolerance allows three frames either way.
    EXPECT_NEAR(pilot.runs().front().gameSeconds, 1, 0.05);
    // The score is 98 and not 100 because the first frame only starts the run script: 59 frames at
    // 100 points a second give 98.3, cut to 98.
    EXPECT_EQ(run::autopilot::describe(pilot.runs().front()),
              "[autoplay] run 1: score 98, coins 0, payout 0, 1.0 game s, phases 0, waves 0, took "
              "magnet 0, shield 0, turbo 0 (still running at the end)");
}

TEST_F(AutopilotTest, LettingGoRunsIntoWhatIsAheadAndLeavesTheEndScreenUp) {
    open(levelWith(R"({"name": "Crate", "tag": "die", "position": [0, 0.5, 6],
                       "collider": {"box": [1, 1, 1]}})"));
    run::autopilot::AutopilotTuning letGo;
    letGo.steers = false;
    letGo.restarts = false;
    Autopilot pilot(letGo);
    play(pilot, 400);  // a crash within 2 s, then long past a restart's delay and patience
    // Exactly one record also shows that waiting on the end screen does not add the same crash
    // again.
    ASSERT_EQ(pilot.runs().size(), 1u);
    EXPECT_TRUE(pilot.runs().front().crashed);
    EXPECT_FLOAT_EQ(runnerAt().x, 0);
    // The run's end hides the steering slider, and a reloaded level would show it again.
    EXPECT_FALSE(engine.find("/Hud/Steer")->activeInHierarchy());  // still the end screen
}

// A booster pick-up that removes itself when the runner touches it, as the course's do.
std::string pickup(const std::string& tag, float x, float z, const std::string& scripts = "") {
    // `scripts` follows the first list entry directly, so a non-empty value must begin with a
    // comma. The booster field names the object by its path, which suits one Pickup per level.
    return R"({"name": "Pickup", "tag": ")" + tag + R"(", "position": [)" + std::to_string(x) +
           ", 0.8, " + std::to_string(z) + R"(], "collider": {"sphere": 0.5},
               "scripts": [{"class": "magnitpart", "fields": {"booster": "@/Pickup"}})" +
           scripts + "]}";
}

TEST_F(AutopilotTest, TakesABoosterOnItsWayAndCountsIt) {
    struct Case {
        const char* tag;
        int magnets, shields, turbos;
    };
    for (const Case& c :
         {Case{"magniter", 1, 0, 0}, Case{"shieldt", 0, 1, 0}, Case{"flytt", 0, 0, 1}}) {
        // At x 1.4 the pick-up's near edge is at 0.9 and the runner's side at 0.3, so running
        // straight misses it and the pilot has to steer over.
        open(levelWith(pickup(c.tag, 1.4f, 7)));
        Autopilot pilot;
        play(pilot, 180);  // 12 units
        pilot.finish(engine);
        EXPECT_FALSE(engine.find("/Pickup")) << c.tag << ": not taken";
        ASSERT_EQ(pilot.runs().size(), 1u);
        const RunRecord& run = pilot.runs().front();
        EXPECT_EQ(run.magnets, c.magnets) << c.tag;
        EXPECT_EQ(run.shields, c.shields) << c.tag;
        EXPECT_EQ(run.turbos, c.turbos) << c.tag;
    }
}

// The run levels' takers: the magnet's and turbo's on the rig, and the shield's beside them.
const std::string kTakers = R"({"name": "Rig", "tag": "magn", "collider": {"sphere": 0.5},
   "scripts": [
     {"class": "magnittaker", "fields": {"Player": "@/Rig/Player", "flyter": "@/Rig/Flyer",
       "justcoin": "@/Rig/Near", "magnitcoin": "@/Rig/Wide",
       "magnetTimers": ["@/Timers/Magnet"], "turbo10": "@/Timers/Turbo"}},
     {"class": "shielder", "fields": {"safeplatform": "@/Rig/Shield", "shield10": "@/Timers/Shield"}}],
   "children": [{"name": "Player"}, {"name": "Flyer", "active": false}, {"name": "Near"},
                {"name": "Wide", "active": false}, {"name": "Shield", "active": false}]},
  {"name": "Timers", "children": [{"name": "Magnet", "active": false},
    {"name": "Turbo", "active": false}, {"name": "Shield", "active": false}]})";

TEST_F(AutopilotTest, HandsTheRunnerABoosterAsItsPickUpWould) {
    using Booster = Autopilot::Booster;
    struct Case {
        Booster booster;
        const char* shown;  // what taking it shows
    };
    for (const Case& c : {Case{Booster::Magnet, "/Rig/Wide"}, Case{Booster::Turbo, "/Rig/Flyer"},
                          Case{Booster::Shield, "/Rig/Shield"}}) {
        open(R"({"objects": [)" + kTakers + "]}");
        // One frame runs before the booster is handed over, and another afterwards lets the takers
        // respond to it.
        engine.frame(1.0 / 60);
        ASSERT_TRUE(run::autopilot::takeBooster(engine, c.booster)) << c.shown;
        engine.frame(1.0 / 60);
        EXPECT_TRUE(engine.find(c.shown)->activeSelf()) << c.shown;
        // Turbo swaps the player for the flyer; the magnet and the shield leave the player
        // visible.
        EXPECT_EQ(engine.find("/Rig/Player")->activeSelf(), c.booster != Booster::Turbo) << c.shown;
        // The level has no Pickup of its own, so one found here would be left over from
        // takeBooster().
        EXPECT_FALSE(engine.find("/Pickup")) << c.shown << ": the stand-in stays";
    }
}

TEST_F(AutopilotTest, NoBoosterIsHandedOverWhereNothingTakesPickUps) {
    // Each object lacks one thing: Rig has the tag and a collider but is inactive, and Bare is
    // active but has no collider.
    open(R"({"objects": [{"name": "Rig", "tag": "magn", "active": false,
                          "collider": {"sphere": 0.5}}, {"name": "Bare", "tag": "magn"}]})");
    EXPECT_FALSE(run::autopilot::takeBooster(engine, Autopilot::Booster::Turbo));
    engine.frame(1.0 / 60);
    EXPECT_FALSE(engine.find("/Pickup"));
}

TEST_F(AutopilotTest, ABoosterThatGoesElsewhereWasNotTaken) {
    // Gone after 3 game seconds, 20 units ahead of the runner.
    open(levelWith(pickup("shieldt", 0, 32, R"(, {"class": "SelfDestroyScript"})")));
    Autopilot pilot;
    // Four seconds, so the pick-up has removed itself well before the run is closed.
    play(pilot, 240);
    pilot.finish(engine);
    EXPECT_FALSE(engine.find("/Pickup"));
    ASSERT_EQ(pilot.runs().size(), 1u);
    // A vanished pick-up alone does not count; it went while the runner was far away.
    EXPECT_EQ(pilot.runs().front().shields, 0);
}

TEST_F(AutopilotTest, CountsThePhasesAndWavesItsRunSaw) {
    open(levelWith(R"({"name": "Events", "scripts": [
        {"class": "expl", "fields": {"spawner": "@/Phase1", "spawner2": "@/Phase2"}},
        {"class": "startenemys", "fields": {"spanwer3": "@/Wave1", "spanwer4": "@/Wave2"}}]},
      {"name": "Phase1", "active": false}, {"name": "Phase2", "active": false},
      {"name": "Wave1", "active": false}, {"name": "Wave2", "active": false})"));
    Autopilot pilot;
    play(pilot, 60 * 125);  // past the first wave's start at 120 game seconds
    pilot.finish(engine);
    ASSERT_EQ(pilot.runs().size(), 1u);
    EXPECT_EQ(pilot.runs().front().phases, 2);
    // The second wave has not begun after 125 seconds, so just the first is counted.
    EXPECT_EQ(pilot.runs().front().waves, 1);
    // The summary words its counts: one is singular, while nought and two take the plural.
    EXPECT_EQ(run::autopilot::describeEvents(pilot),
              "[autoplay] the runs saw 2 phases and 1 wave; took 0 magnets, 0 shields, 0 turbos");
}

}  // namespace
