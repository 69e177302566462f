// The `runner` command line as a person or a script uses it: exit statuses, usage, output files,
// and the store lasting from one run to the next.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app_test_support.h"

namespace {

using app_test::runProcess;
using app_test::TempDir;

// The path of the program under test, set by the build.
const std::string kRunner = DRIFT_RUNNER_TESTKIT;
// One object with a label is enough for the scenarios below to have something to check: `text:Hud`
// reads "hi".
const std::string kEmptyLevel =
    R"({"name": "empty", "objects": [{"name": "Hud", "ui": {"label": {"text": "hi"}}}]})";

// The arguments after the program name, and the problem as printed between "runner: " and the
// usage.
struct BadLine {
    std::vector<std::string> args;
    std::string message;
};

// GoogleTest finds this by the type of its argument and prints the command line in a failure
// instead of the bytes of the struct.
void PrintTo(const BadLine& b, std::ostream* os) {
    for (const auto& a : b.args) *os << a << ' ';
}

class RunnerBadCommandLines : public ::testing::TestWithParam<BadLine> {};

TEST_P(RunnerBadCommandLines, PrintTheProblemAndTheUsageOnStderrAndExit2) {
    TempDir dir;
    const auto r = runProcess(kRunner, GetParam().args, dir.path());
    EXPECT_EQ(r.status, 2);
    // Nothing on stdout, so a script that reads the result there never takes the usage for one.
    EXPECT_EQ(r.out, "");
    // rfind with position 0 matches only at the very start. For `fly`, stderr must begin with:
    // runner: unknown command "fly", then a line break and the usage.
    EXPECT_EQ(r.err.rfind("runner: " + GetParam().message + "\nusage:\n", 0), 0u) << r.err;
}

// No a.json is written for these cases: the arguments are refused before the scenario is opened.
// "-3" is taken as the value of --seed and then refused as a number, not read as another option. A
// repeated option is an error too; neither value wins.
INSTANTIATE_TEST_SUITE_P(
    Table, RunnerBadCommandLines,
    ::testing::Values(BadLine{{}, "no command given"}, BadLine{{"fly"}, "unknown command \"fly\""},
                      BadLine{{"sim"}, "sim: give the scenario file to play"},
                      BadLine{{"sim", "a.json", "b.json"}, "sim: unexpected argument \"b.json\""},
                      BadLine{{"sim", "a.json", "--bogus"}, "sim: unknown option --bogus"},
                      BadLine{{"sim", "a.json", "--seed"}, "sim: --seed needs a value"},
                      BadLine{{"sim", "a.json", "--seed", "-3"},
                              "sim: --seed expects a whole number of at least 0, got \"-3\""},
                      BadLine{{"sim", "a.json", "--dt", "0"},
                              "sim: --dt expects a number above 0, got \"0\""},
                      BadLine{{"sim", "a.json", "--dt", "fast"},
                              "sim: --dt expects a number above 0, got \"fast\""},
                      BadLine{{"autoplay", "--level", "100"},
                              "autoplay: --level expects a whole number from 0 to 99, got \"100\""},
                      BadLine{{"autoplay", "--seconds", "1", "--seconds", "2"},
                              "autoplay: --seconds is given twice"}));

TEST(RunnerCommandLine, HelpGoesToStdoutWithEveryCommand) {
    TempDir dir;
    // Help that was asked for is a result: stdout and status 0, where a bad command line gets
    // stderr and 2.
    const auto help = runProcess(kRunner, {"help"}, dir.path());
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    for (const char* command :
         {"runner play ", "runner sim SCENARIO.json", "runner shot ", "runner autoplay "})
        EXPECT_NE(help.out.find(command), std::string::npos) << command;
}

TEST(RunnerSim, PrintsTheResultAndWritesTheSameToTheOutFile) {
    TempDir dir;
    dir.write("empty.json", kEmptyLevel);
    // The level file is named relative to the scenario: both lie in the temporary folder, which is
    // not the working directory of the runner. A level given this way plays as level 1.
    const auto scenario = dir.write("s.json", R"({"levelFile": "empty.json", "steps": [
        {"frames": 3}, {"expect": {"text:Hud": "hi", "level": 1}}]})");
    const auto out = dir.path() / "result.json";
    const auto r = runProcess(kRunner,
                              {"sim", scenario.string(), "--save-dir",
                               (dir.path() / "save").string(), "--out", out.string()},
                              dir.path());
    EXPECT_EQ(r.status, 0) << r.err;
    // The file must hold the same bytes as stdout, so a script may use either.
    EXPECT_EQ(app_test::readFile(out), r.out);
    const auto result = nlohmann::json::parse(r.out);
    EXPECT_EQ(result["ok"], true);
    // Only the `frames` step plays frames; the check after it adds none.
    EXPECT_EQ(result["frames"], 3);
}

TEST(RunnerSim, ExitsWith1WhenACheckFailsAnd2WhenTheScenarioCannotRun) {
    TempDir dir;
    dir.write("empty.json", kEmptyLevel);
    const auto save = (dir.path() / "save").string();
    // The label says "hi", so this check must fail although the scenario itself runs well.
    const auto failing = dir.write(
        "f.json", R"({"levelFile": "empty.json", "steps": [{"expect": {"text:Hud": "ho"}}]})");
    const auto r1 = runProcess(kRunner, {"sim", failing.string(), "--save-dir", save}, dir.path());
    EXPECT_EQ(r1.status, 1);
    // A failed check still gives a complete result on stdout; stderr adds where in the scenario it
    // failed, as a path of keys and indexes.
    EXPECT_EQ(nlohmann::json::parse(r1.out)["ok"], false);
    EXPECT_NE(r1.err.find("f.json: /steps/0/expect/text:Hud: expected \"ho\", got \"hi\""),
              std::string::npos)
        << r1.err;

    // No object is called Nobody, so the step cannot be carried out. That is status 2 with no
    // result at all, unlike a check that ran and failed.
    const auto broken =
        dir.write("b.json", R"({"levelFile": "empty.json", "steps": [{"click": "Nobody"}]})");
    const auto r2 = runProcess(kRunner, {"sim", broken.string(), "--save-dir", save}, dir.path());
    EXPECT_EQ(r2.status, 2);
    EXPECT_EQ(r2.out, "");
    EXPECT_NE(r2.err.find("b.json: /steps/0 (click): \"Nobody\" names nothing"), std::string::npos)
        << r2.err;

    // A NUL in a selector is shown escaped; the message goes on past it.
    const auto nul =
        dir.write("n.json", R"({"levelFile": "empty.json", "steps": [{"click": "No\u0000body"}]})");
    const auto r3 = runProcess(kRunner, {"sim", nul.string(), "--save-dir", save}, dir.path());
    EXPECT_EQ(r3.status, 2);
    EXPECT_NE(r3.err.find("n.json: /steps/0 (click): \"No\\u0000body\" names nothing (no object"),
              std::string::npos)
        << r3.err;

    // A scenario that is not there ends like one that cannot run, with status 2.
    const auto missing = runProcess(
        kRunner, {"sim", (dir.path() / "none.json").string(), "--save-dir", save}, dir.path());
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("none.json: cannot be read"), std::string::npos) << missing.err;
}

TEST(RunnerSim, WhatOneRunStoresTheNextRunReads) {
    TempDir dir;
    dir.write("empty.json", kEmptyLevel);
    const auto save = (dir.path() / "save").string();
    // A whole number and a fraction, since both kinds must come back from the store with their
    // values.
    const auto first = dir.write("first.json", R"({"levelFile": "empty.json", "steps": [
        {"set": {"money": 250, "ratio": 0.75}}, {"frames": 1}]})");
    const auto second = dir.write("second.json", R"({"levelFile": "empty.json", "steps": [
        {"expect": {"prefs.money": 250, "prefs.ratio": 0.75}}]})");
    // Each run is a process of its own, so the save folder is the only thing that can carry the
    // values to the next one.
    EXPECT_EQ(runProcess(kRunner, {"sim", first.string(), "--save-dir", save}, dir.path()).status,
              0);
    const auto r = runProcess(kRunner, {"sim", second.string(), "--save-dir", save}, dir.path());
    EXPECT_EQ(r.status, 0) << r.out << r.err;
}

// Run level 1 with 4,000 trigger boxes in one place asks for eight million pairs; it plays its
// ten game seconds with the pairs capped, and the log says so once.
TEST(RunnerSim, APileOfVolumesPlaysWithItsPairsCappedAndOneLogLine) {
    TempDir dir;
    // Takes the game's own level as text, so the pile is met by a real run and not by an empty
    // scene.
    std::string level =
        app_test::readFile(std::string(DRIFT_TEST_DIR) + "/../assets/levels/01-run.json");
    // The run level includes the shared run; the pile is added to its top objects.
    const std::string include = "\"include\":";
    const auto at = level.find(include);
    ASSERT_NE(at, std::string::npos);
    std::string pile = "\"objects\": [";
    // The comma goes before each box but the first, which keeps the list valid JSON.
    for (int i = 0; i < 4000; ++i)
        pile += std::string(i ? "," : "") +
                R"({"name": "BlobI", "position": [0, 0.7, 0], "collider": {"box": [1, 1, 1]}})";
    // Placed right before the include key, so the objects become another key of the same top
    // object.
    level.insert(at, pile + "], ");
    dir.write("pile.json", level);
    const auto scenario =
        dir.write("s.json", R"({"levelFile": "pile.json", "steps": [{"gameSeconds": 10}]})");
    const auto r = runProcess(
        kRunner, {"sim", scenario.string(), "--save-dir", (dir.path() / "save").string()},
        dir.path());
    ASSERT_EQ(r.status, 0) << r.err;
    const auto log = nlohmann::json::parse(r.out)["log"];
    // Counts only lines that start with the message. 4,000 boxes make 4,000 x 3,999 / 2 =
    // 7,998,000 pairs, far above the cap of 100,000, and frame after frame; one line for the whole
    // run shows that the warning does not repeat.
    const auto capLines = std::count_if(log.begin(), log.end(), [](const nlohmann::json& line) {
        return line.get<std::string>().rfind("[contacts] more than 100000 pairs", 0) == 0;
    });
    EXPECT_EQ(capLines, 1) << r.out;
}

TEST(RunnerAutoplay, PlaysTheTestLevelForTheGivenGameTimeAndSummarises) {
    TempDir dir;
    const auto r = runProcess(
        kRunner,
        {"autoplay", "--level-file", std::string(DRIFT_TEST_DIR) + "/levels/engine-test.json",
         "--seconds", "2", "--seed", "5", "--save-dir", (dir.path() / "save").string()},
        dir.path());
    EXPECT_EQ(r.status, 0) << r.err;
    // Two game seconds at 60 frames a second are 120 frames. The match ends at "in ", which leaves
    // the rest of the line open.
    EXPECT_NE(r.out.find("[autoplay] level 1: 120 frames, 2.0 game s in "), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find(" live objects\n"), std::string::npos) << r.out;
}

// The engine's test assets stand in for the game's: level 0 is a small home level, level 2 one
// with an error, and `--level-file` puts the test level in place of level 1 (the default).
struct AutoplayLine {
    // Added after `autoplay` and the save folder, which each case gets from the test.
    std::vector<std::string> args;
    int status;
    std::string output;  // a line the run prints (stdout when it ran, stderr otherwise)
};

// Must stay above the table: the table copies it while it is initialised, and objects of one file
// are initialised in the order they are defined.
const std::string kTestLevel = std::string(DRIFT_TEST_DIR) + "/levels/engine-test.json";

// At 60 frames a second, half a second is 30 frames. The third case gives neither level nor time
// and so shows the defaults, level 1 for 60 seconds, or 3,600 frames.
const AutoplayLine kAutoplayLines[] = {
    {{"--level", "0", "--seconds", "1"}, 0, "[autoplay] level 0: 60 frames, 1.0 game s in "},
    {{"--level", "0", "--seconds", "0.5"}, 0, "[autoplay] level 0: 30 frames, 0.5 game s in "},
    {{"--level-file", kTestLevel}, 0, "[autoplay] level 1: 3600 frames, 60.0 game s in "},
    {{"--level", "2"}, 2, "runner autoplay: level 2 cannot be opened: "},
};

TEST(RunnerAutoplay, PlaysTheGivenLevelForTheGivenGameSecondsOrTheDefaults) {
    // The child runner inherits this process's environment; no other test here reads it.
    ::setenv("DRIFT_ASSETS", (std::string(DRIFT_TEST_DIR) + "/levels/assets").c_str(), 1);
    for (const auto& line : kAutoplayLines) {
        // A new folder for each case, so no case starts from what an earlier one saved.
        TempDir dir;
        std::vector<std::string> args{"autoplay", "--save-dir", (dir.path() / "save").string()};
        args.insert(args.end(), line.args.begin(), line.args.end());
        const auto r = runProcess(kRunner, args, dir.path());
        EXPECT_EQ(r.status, line.status) << r.out << r.err;
        // A run that played reports on stdout; one that could not open its level explains itself
        // on stderr.
        const std::string& shown = line.status == 0 ? r.out : r.err;
        EXPECT_NE(shown.find(line.output), std::string::npos) << shown;
    }
    ::unsetenv("DRIFT_ASSETS");
}

TEST(RunnerAutoplay, SaysWhenItRecoversABrokenStore) {
    TempDir dir;
    const auto save = dir.path() / "save";
    // The folder has to exist first, since opening a stream for writing creates the file but not
    // its folder.
    std::filesystem::create_directories(save);
    // A page full of x has no SQLite header, so the store is there but cannot be opened as a
    // database.
    std::ofstream(save / "prefs.sqlite") << std::string(4096, 'x');
    const auto r = runProcess(
        kRunner,
        {"autoplay", "--level-file", kTestLevel, "--seconds", "0.1", "--save-dir", save.string()},
        dir.path());
    // A broken store is no reason to stop: the run still ends with 0, and the message names the
    // file.
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("[prefs] the save store " + (save / "prefs.sqlite").string() +
                         " could not be read"),
              std::string::npos)
        << r.err;
}

// A file where the save folder should be: the game plays on without saving and says so once.
TEST(RunnerSaveFolder, AFileInItsPlaceMeansPlayingWithoutSaving) {
    TempDir dir;
    const auto blocked = dir.path() / "blocked";
    std::ofstream(blocked) << "not a folder";
    const auto scenario = dir.path() / "s.json";
    // The scenario sets money and checks it a frame later, so prefs must go on working within the
    // run although nothing can be saved.
    std::ofstream(scenario) << R"({"level": 0, "prefs": {"money": 5}, "steps": [{"frames": 1},
        {"expect": {"prefs.money": 5}}]})";
    ::setenv("DRIFT_ASSETS", (std::string(DRIFT_TEST_DIR) + "/levels/assets").c_str(), 1);
    // Both commands open the save folder, so both are held to the same message.
    const std::vector<std::vector<std::string>> commands = {
        {"sim", scenario.string(), "--save-dir", blocked.string()},
        {"autoplay", "--level", "0", "--seconds", "0.1", "--save-dir", blocked.string()},
    };
    for (const auto& args : commands) {
        const auto r = runProcess(kRunner, args, dir.path());
        EXPECT_EQ(r.status, 0) << args[0] << ": " << r.err;
        const std::string said =
            "the save folder " + blocked.string() + " is not a folder; playing without saving";
        const auto first = r.err.find(said);
        EXPECT_NE(first, std::string::npos) << r.err;
        // Searching again from just after the first match proves that the line appears once only.
        EXPECT_EQ(r.err.find(said, first + 1), std::string::npos) << r.err;
        // The folder has been reported already; the store must not add a complaint of its own
        // about the same cause.
        EXPECT_EQ(r.err.find("[prefs]"), std::string::npos) << r.err;
    }
    ::unsetenv("DRIFT_ASSETS");
    // The file standing in the way belongs to someone else and must be neither replaced nor
    // written to.
    EXPECT_EQ(app_test::readFile(blocked), "not a folder");
}

TEST(RunnerAutoplay, ATemplateThatCopiesItselfEndsTheRunWithItsCause) {
    TempDir dir;
    const auto r = runProcess(
        kRunner,
        {"autoplay", "--level-file", std::string(DRIFT_TEST_DIR) + "/levels/replicating.json",
         "--seconds", "0.35", "--save-dir", (dir.path() / "save").string()},
        dir.path());
    // Status 1, not 2: the level opened and the game ran, and then had to be stopped. The message
    // names the template whose copies were refused, so the level's maker knows where to look.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("runner autoplay: the game stopped making copies: copies of \"cell\" "
                         "refused"),
              std::string::npos)
        << r.err;
}

TEST(RunnerAutoplay, ALevelThatCannotOpenExits2) {
    TempDir dir;
    // The path lies in a fresh folder, so the file is sure to be missing. With nothing to play the
    // status is 2, as for a scenario that cannot run.
    const auto r = runProcess(kRunner,
                              {"autoplay", "--level-file", (dir.path() / "none.json").string(),
                               "--save-dir", (dir.path() / "save").string()},
                              dir.path());
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("there is no level file"), std::string::npos) << r.err;
}

}  // namespace
