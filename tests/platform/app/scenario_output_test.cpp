/*
 * Checks what a played scenario reports: first the JSON form of a hand-filled result, then the
 * results and error texts of real runs. The run tests go through one helper that parses a scenario
 * text, fills the setup and calls the runner in this process. A run ends either with a result,
 * which lists any failed expectations, or with no result and an error text that names the place in
 * the scenario. The seed and frame-time tests give values in the text, in the setup or in neither,
 * to show which source wins.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app_test_support.h"
#include "platform/app/headless/scenario.h"
#include "platform/app/headless/scenario_player.h"
#include "platform/app/headless/scenario_result.h"

namespace {

using nlohmann::json;
using platform::PrefValue;
using platform::headless::ScenarioResult;

TEST(ScenarioOutput, HasTheDocumentedKeysInOrderAndKeepsIntsApartFromFloats) {
    ScenarioResult r;
    r.failures.push_back({3, "text:Hud/Timer", json("01"), json("00")});
    r.frames = 120;
    r.level = 1;
    r.time = 2.0;
    r.timeScale = 0.1f;
    // Written as 3, 3.0, 0.1 and null: the whole float keeps its ".0" so that a reader can tell it
    // from the int, and NaN becomes null because JSON has no way to write it.
    r.prefs = {{"coin", PrefValue::ofInt(3)},
               {"floortap", PrefValue::ofFloat(3.0f)},
               {"ratio", PrefValue::ofFloat(0.1f)},
               {"odd", PrefValue::ofFloat(NAN)}};
    r.log = {"[sim] step 1: click on \"Retry\" did nothing: the object is inactive"};
    const auto out = platform::headless::toJson(r);

    // The keys are compared as a list because their order counts: an object that sorted its keys
    // would begin with "failures" and not match.
    std::vector<std::string> keys;
    for (const auto& [key, value] : out.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"ok", "failures", "frames", "level", "time",
                                              "timeScale", "prefs", "log"}));
    EXPECT_EQ(out["ok"], false);
    // Comparing the dumped text pins the order of the inner keys too, and shows that "01" stays a
    // string with its leading zero.
    EXPECT_EQ(out["failures"].dump(),
              R"([{"step":3,"key":"text:Hud/Timer","expected":"01","actual":"00"}])");
    EXPECT_EQ(out["frames"], 120);
    EXPECT_EQ(out["level"], 1);
    EXPECT_EQ(out["timeScale"].dump(), "0.1");  // the float's shortest form, not 0.100000001
    EXPECT_EQ(out["prefs"].dump(), R"({"coin":3,"floortap":3.0,"ratio":0.1,"odd":null})");
    EXPECT_EQ(out["log"].size(), 1u);
}

TEST(ScenarioOutput, IsOkWithoutFailures) {
    ScenarioResult r;
    EXPECT_EQ(platform::headless::toJson(r)["ok"], true);
    // With no failures the key still holds an array, not null, so a reader can loop over it
    // without a special case.
    EXPECT_TRUE(platform::headless::toJson(r)["failures"].is_array());
}

// Plays scenarios in this process on the engine's test level.
class ScenarioRunTest : public ::testing::Test {
protected:
    // A parse problem is reported with EXPECT because ASSERT cannot be used in a function that
    // returns a value. The caller then gets an empty run, so a test that reads the result must
    // first ASSERT that there is one.
    platform::headless::ScenarioRun play(const std::string& text,
                                         std::optional<std::uint64_t> seed = std::nullopt,
                                         std::optional<double> dt = std::nullopt) {
        // Only the scenario's folder matters: its level file is found from there.
        const std::string file = std::string(DRIFT_TEST_DIR) + "/scenarios/engine/in-process.json";
        const auto parsed = platform::headless::parseScenario(text, file);
        EXPECT_TRUE(parsed.scenario) << parsed.error;
        if (!parsed.scenario) return {};
        platform::headless::ScenarioSetup setup;
        setup.scenarioFile = file;
        setup.saveDir = saves.path();
        setup.assetsDir = std::string(DRIFT_TEST_DIR) + "/levels/assets";
        setup.seed = seed;  // as --seed and --dt give them
        setup.dt = dt;
        return platform::headless::runScenario(*parsed.scenario, setup);
    }
    // Googletest builds a new fixture object for each test, so tests do not see each other's
    // saves, but several plays within one test share this folder.
    app_test::TempDir saves;
};

TEST_F(ScenarioRunTest, ReportsFramesTimeFailuresAndTheLogOfTheRun) {
    const auto run = play(R"({"levelFile": "../../levels/engine-test.json", "steps": [
        {"frames": 2},
        {"click": "Locked"},
        {"expect": {"text:Tap": "Nope", "prefs.o1.starts": 1, "level": 1}}
    ]})");
    ASSERT_TRUE(run.result) << run.error;
    const auto& r = *run.result;
    EXPECT_FALSE(r.ok());
    ASSERT_EQ(r.failures.size(), 1u);
    // Steps count from 0: the expect step is 2, and the click in the log line below is step 1. Two
    // of the three checks hold and leave no entry, and the click that did nothing is logged
    // without counting as a failure.
    EXPECT_EQ(r.failures[0].step, 2u);
    EXPECT_EQ(r.failures[0].key, "text:Tap");
    EXPECT_EQ(r.failures[0].expected, "Nope");
    EXPECT_EQ(r.failures[0].actual, "Tap");
    // Two frames come from the first step and one from the click and expect steps together, so the
    // clock stands at 3 / 60 = 0.05 s.
    EXPECT_EQ(r.frames, 3u);
    EXPECT_EQ(r.level, 1);
    EXPECT_NEAR(r.time, 3.0 / 60, 1e-6);
    const std::string inert =
        "[sim] step 1: click on \"Locked\" did nothing: the button is not interactable";
    EXPECT_NE(std::find(r.log.begin(), r.log.end(), inert), r.log.end());
    const auto out = platform::headless::toJson(r);
    EXPECT_EQ(out["prefs"]["o1.starts"], 1);
}

// What the dice level drew, with the scenario's own "seed" (none when negative) and --seed.
struct Roll {
    // -1 means that the key was not among the prefs of the run; rolled() overwrites it only when
    // it finds the key.
    int roll = -1;
    float unit = -1;
    bool operator==(const Roll&) const = default;
};

class SeedTest : public ScenarioRunTest {
protected:
    Roll rolled(int scenarioSeed, std::optional<std::uint64_t> commandLine = std::nullopt) {
        // The piece brings its own comma: 7 puts "seed": 7 in front of "level", and a negative
        // number leaves the key out altogether.
        const std::string seed =
            scenarioSeed < 0 ? "" : R"("seed": )" + std::to_string(scenarioSeed) + ", ";
        const auto run = play("{" + seed + R"("level": 3, "steps": [{"frames": 1}]})", commandLine);
        EXPECT_TRUE(run.result) << run.error;
        if (!run.result) return {};
        Roll r;
        for (const auto& [key, value] : run.result->prefs) {
            if (key == "dice.roll") r.roll = value.i;
            if (key == "dice.unit") r.unit = value.f;
        }
        return r;
    }
};

TEST_F(SeedTest, TheCommandLineSeedWinsOverTheScenariosWhichWinsOverTheDefaultOfOne) {
    const Roll seven = rolled(7);
    // Rules out that the level drew nothing: two such runs would both hold -1 and compare as equal
    // below.
    EXPECT_GE(seven.roll, 0);
    EXPECT_EQ(rolled(7), seven);     // the same seed draws the same
    EXPECT_NE(rolled(8), seven);     // another seed draws otherwise
    EXPECT_EQ(rolled(8, 7), seven);  // --seed wins
    EXPECT_EQ(rolled(-1), rolled(1));
}

TEST_F(ScenarioRunTest, TheFrameTimeComesFromTheCommandLineThenTheScenarioThenTheDefault) {
    const std::string withDt = R"({"level": 0, "dt": 0.05, "steps": [{"frames": 2}]})";
    const std::string without = R"({"level": 0, "steps": [{"frames": 2}]})";
    // Two frames in each case: 2 * 0.05 = 0.1 from the scenario, 2 * 0.02 = 0.04 when the command
    // line overrides it, and 2 / 60 when neither gives a value.
    const struct {
        const std::string& text;
        std::optional<double> dt;
        double time;
    } cases[] = {
        {withDt, std::nullopt, 0.1}, {withDt, 0.02, 0.04}, {without, std::nullopt, 2.0 / 60}};
    for (const auto& c : cases) {
        const auto run = play(c.text, std::nullopt, c.dt);
        ASSERT_TRUE(run.result) << run.error;
        EXPECT_NEAR(run.result->time, c.time, 1e-6) << c.text;
    }
}

// The parser accepts this selector; only the run finds that no object matches. That ends the run
// without a result, unlike an expectation that merely fails.
TEST_F(ScenarioRunTest, ASelectorThatNamesNothingStopsTheRunNamingTheStep) {
    const auto run = play(R"({"levelFile": "../../levels/engine-test.json", "steps": [
        {"frames": 1}, {"expect": {"active:Nobody": true}}
    ]})");
    EXPECT_FALSE(run.result);
    EXPECT_EQ(
        run.error,
        std::string(DRIFT_TEST_DIR) +
            "/scenarios/engine/in-process.json: /steps/1/expect/active:Nobody: \"Nobody\" names "
            "nothing (no object matches it)");
}

// The exists check may ask about a selector that leads nowhere and the run goes on; the click with
// the same selector stops it, so the error names step 1.
TEST_F(ScenarioRunTest, AnEmptyScriptFieldNamesNothing) {
    // The first switcher (Waker) has a target but no script wired in.
    const auto run = play(R"({"levelFile": "../../levels/engine-test.json", "steps": [
        {"expect": {"exists:script:switcher.script": false}},
        {"click": "script:switcher.script"}
    ]})");
    EXPECT_FALSE(run.result);
    EXPECT_NE(run.error.find("/steps/1 (click): \"script:switcher.script\" names nothing (field "
                             "switcher.script is empty)"),
              std::string::npos)
        << run.error;
}

// At time scale 0 the game clock stands still, so a wait for game time would never end without a
// limit on frames.
TEST_F(ScenarioRunTest, GameSecondsAtTimeScaleZeroStopAfterTheFrameLimit) {
    const auto run = play(
        R"({"levelFile": "../../levels/empty.json", "steps": [{"timeScale": 0}, {"gameSeconds": 1}]})");
    EXPECT_FALSE(run.result);
    EXPECT_NE(
        run.error.find(
            "/steps/1 (gameSeconds): the game clock advanced only 0.000000 s in 1000000 frames"),
        std::string::npos)
        << run.error;
}

// 7 lies within the 0 to 99 that the parser takes, so the error comes from opening the level, even
// with no steps to play.
TEST_F(ScenarioRunTest, ALevelThatCannotOpenIsAnErrorNamingTheLevel) {
    const auto run = play(R"({"level": 7, "steps": []})");
    EXPECT_FALSE(run.result);
    EXPECT_NE(run.error.find("/level: level 7 cannot be opened: there is no level 7"),
              std::string::npos)
        << run.error;
}

}  // namespace
