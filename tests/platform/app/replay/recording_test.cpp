// Recordings: a game played through the recorder replays to the same end in `runner sim`, the
// text form reads back as written, and a kept best run that is damaged or hostile is ignored.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/app/headless/headless_game.h"
#include "platform/app/headless/scenario.h"
#include "platform/app/headless/scenario_player.h"
#include "platform/app/replay/best_run.h"
#include "platform/app/replay/files.h"
#include "platform/app/replay/recorder.h"
#include "platform/app/replay/recording_json.h"
#include "platform/base/log.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/ui_layout.h"
#include "support/temp_dir.h"

namespace {

using platform::Log;
using platform::UiLayout;
using platform::Vec2;
using platform::replay::InputEvent;
using platform::replay::Recorder;
using platform::replay::Recording;
using Kind = platform::replay::InputEvent::Kind;

// A run of level 1 played by a hand through the recorder, frames of uneven length, the layout
// rebuilt after each frame as a window draws it.
struct PlayedRun {
    Recording recording;
    // The complete prefs at the end of the run, which a replay must match entry for entry.
    std::vector<platform::PrefsEntry> store;
    int level = 0;
};

// Plays 420 frames with a drag, a press of back, a resize and steering both ways. Input is handed
// to the recorder before the frame it belongs to, so the replay can apply it at the same point.
PlayedRun playRun() {
    platform::headless::HeadlessGame app({});
    platform::game::Game& game = app.game();
    Recorder recorder(game, app.ads(), {"headless", 99, true, {}});
    // EXPECT, not ASSERT: a fatal assertion returns without a value, which a function with a
    // result cannot do.
    EXPECT_TRUE(game.engine().loadLevelNow(1));
    UiLayout layout;
    Vec2 screen{540, 960};
    for (int f = 0; f < 420; ++f) {
        // A drag along y = 80: down at x = 270, then 3 units a frame from 273 at frame 41 to 417
        // at frame 89, and up at 420.
        if (f == 40) recorder.pointer(Kind::Down, {270, 80}, true, layout);
        if (f > 40 && f < 90)
            recorder.pointer(Kind::Move, {270.0f + 3 * (f - 40), 80}, true, layout);
        if (f == 90) recorder.pointer(Kind::Up, {420, 80}, true, layout);
        if (f == 200) recorder.back(true);
        if (f == 201) recorder.back(false);
        // A resize in mid-run, so the recording has to carry the screen size as it changes.
        if (f == 260) screen = {600, 900};
        // Steers one way for 30 frames and the other way for 15, with ten frames of no steering
        // between them.
        const int steer = f >= 120 && f < 150 ? 1 : f >= 160 && f < 175 ? -1 : 0;
        // The frames last 16.3, 17.4 and 18.5 ms in turn. None is a whole number of milliseconds,
        // so the recorder has a remainder to deal with in each.
        recorder.frame(0.0163 + 0.0011 * (f % 3), screen, steer, layout);
        layout.build(game.engine(), screen);
    }
    return {recorder.wholeGame(), game.engine().prefs().all(), game.engine().levelIndex()};
}

// Parses the text and runs it as `runner sim` would. No game.json is written: the text is handed
// over in memory and the name only says where it would lie.
platform::headless::ScenarioResult replay(const std::string& text,
                                          const std::filesystem::path& dir) {
    const auto parsed = platform::headless::parseScenario(text, "game.json");
    EXPECT_TRUE(parsed.scenario) << parsed.error;
    platform::headless::ScenarioSetup setup;
    setup.scenarioFile = dir / "game.json";
    // The test's own folder, so the caller can see whether the replay wrote anything there.
    setup.saveDir = dir;
    const auto run = platform::headless::runScenario(*parsed.scenario, setup);
    EXPECT_TRUE(run.result) << run.error;
    return *run.result;
}

TEST(Recording, AGamePlayedThroughTheRecorderReplaysToTheSameStoreFrameForFrame) {
    support::TempDir dir;
    const PlayedRun played = playRun();
    const std::string text = platform::replay::toScenarioText(played.recording);
    const auto result = replay(text, dir.path());
    // The recording's text holds checks of its own, and ok() says whether they held; the lines
    // below compare the end state independently of them.
    EXPECT_TRUE(result.ok()) << text;
    EXPECT_EQ(result.frames, 420u);
    EXPECT_EQ(result.level, played.level);
    EXPECT_EQ(result.prefs, played.store);
    // A recording plays on a store in memory: nothing lands in the save folder.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "prefs.sqlite"));

    // The input counted: without it the same start ends elsewhere, and the checks say so.
    Recording still = played.recording;
    // Screen changes stay in and the frame lengths are untouched, so a different end can only come
    // from the input taken out.
    std::erase_if(still.events, [](const InputEvent& e) { return e.kind != Kind::Screen; });
    const auto without = replay(platform::replay::toScenarioText(still), dir.path());
    EXPECT_FALSE(without.ok());
    EXPECT_NE(without.prefs, played.store);
}

TEST(Recording, ReadsBackAsWritten) {
    const PlayedRun played = playRun();
    const std::string text = platform::replay::toScenarioText(played.recording);
    const auto read = platform::replay::readRecording(text, "game.json");
    ASSERT_TRUE(read.recording) << read.error;
    // Writing again what was read must give the same text, so a value lost or altered on the way
    // in shows up here.
    EXPECT_EQ(platform::replay::toScenarioText(*read.recording), text);
    EXPECT_EQ(read.recording->frames(), 420u);
    // Whole milliseconds, the rest carried: the game clock keeps to the real one.
    double ms = 0;
    for (auto step : read.recording->frameMilliseconds) ms += step;
    double real = 0;
    for (int f = 0; f < 420; ++f) real += 0.0163 + 0.0011 * (f % 3);
    // Three frames make 52.2 ms, so 420 make 7.308 s. Cutting each frame to whole milliseconds
    // would give 51 ms for three and 7.14 s in all, far outside the one millisecond allowed.
    EXPECT_NEAR(ms / 1000, real, 0.001);
}

// --- the best run kept in the save folder -----------------------------------------------------

struct KeptFile {
    // Also names the test, with underscores for the spaces.
    const char* what;
    // Puts something at the path the keeper will read, or nothing at all for the missing file.
    std::function<void(const std::filesystem::path& file)> make;
    const char* logged;  // part of the one log line; nullptr: none
};

class BestRunFile : public ::testing::TestWithParam<KeptFile> {};

TEST_P(BestRunFile, WhatCannotBeUsedIsIgnoredWithOneLogLine) {
    support::TempDir dir;
    const auto file = dir.path() / "best-run.json";
    GetParam().make(file);
    // After the file is made and before the keeper is built, so that the lines counted below are
    // the keeper's alone.
    Log::clear();
    // The keeper reads the file while it is being constructed; its answer and its log line are
    // ready right after.
    platform::replay::BestRunKeeper keeper(platform::replay::bestRunFile(dir.path()));
    EXPECT_FALSE(keeper.hasBestRun());
    const auto& lines = Log::lines();
    // No best run yet is an ordinary state and is not worth a log line.
    if (!GetParam().logged) {
        EXPECT_TRUE(lines.empty());
        return;
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("[replay] the best run kept in"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(GetParam().logged), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("it is ignored"), std::string::npos) << lines[0];
}

// The stream is a temporary, closed at the end of the statement, so the whole text is in the file
// when the keeper opens it.
void writeText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Table, BestRunFile,
    ::testing::Values(
        KeptFile{"none", [](const auto&) {}, nullptr},
        KeptFile{"cut short",
                 [](const auto& f) { writeText(f, R"({"recorded": {"by": "window", "ver)"); },
                 "is damaged"},
        KeptFile{"not a recording", [](const auto& f) { writeText(f, R"({"steps": []})"); },
                 "is damaged"},
        KeptFile{"a later version",
                 [](const auto& f) {
                     // Unlike the two cases above, this one has the outer fields of a recording,
                     // and it is still reported as damaged.
                     writeText(f, R"({"recorded": {"by": "window", "version": 7}, "seed": 1,
                                     "level": 1, "device": {"language": "English",
                                     "screen": [540, 960]}, "steps": []})");
                 },
                 "is damaged"},
        KeptFile{"a symbolic link",
                 [](const auto& f) {
                     // The target exists and can be read, so the log line must speak of the link
                     // and not of a missing or damaged file.
                     writeText(f.parent_path() / "elsewhere.json", "{}");
                     std::filesystem::create_symlink(f.parent_path() / "elsewhere.json", f);
                 },
                 "symbolic link"},
        KeptFile{"a folder", [](const auto& f) { std::filesystem::create_directory(f); },
                 "not a plain file"},
        KeptFile{"too large",
                 [](const auto& f) {
                     // One byte over the limit. Blanks are no recording either, but the message is
                     // about the size, so the size is looked at before the content.
                     writeText(f, std::string(platform::replay::kMaxBestRunBytes + 1, ' '));
                 },
                 "larger than"}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in these names: "cut short"
        // becomes cut_short.
        std::string name = info.param.what;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

TEST(BestRunFile, IsWrittenWholeInPlaceOfALinkWithoutFollowingIt) {
    support::TempDir dir;
    const auto target = dir.path() / "outside.txt";
    writeText(target, "the player's own file");
    const auto file = dir.path() / "best-run.json";
    std::filesystem::create_symlink(target, file);
    std::string error;
    ASSERT_TRUE(platform::replay::writeFileAtomically(file, "{\"new\": 1}", error)) << error;
    // The link itself is replaced by a plain file. Had the write gone through it, the text of
    // outside.txt would have changed instead.
    EXPECT_FALSE(std::filesystem::is_symlink(file));
    std::ifstream in(target);
    std::string kept((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(kept, "the player's own file");
    // No half-written file is left beside it.
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++files;
    // outside.txt and best-run.json; a third entry would be a temporary file left over.
    EXPECT_EQ(files, 2);
}

TEST(BestRunFile, AKeptRunIsReadBackByTheNextGame) {
    support::TempDir dir;
    const PlayedRun played = playRun();
    std::string error;
    ASSERT_TRUE(platform::replay::writeFileAtomically(
        dir.path() / "best-run.json", platform::replay::toScenarioText(played.recording), error));
    Log::clear();
    platform::replay::BestRunKeeper keeper(platform::replay::bestRunFile(dir.path()));
    // A usable run is taken without a word; only a file that is ignored gets a line.
    EXPECT_TRUE(Log::lines().empty());
    ASSERT_TRUE(keeper.hasBestRun());
    EXPECT_EQ(keeper.best()->frames(), 420u);
    keeper.watchBestRun();
    // Taking the request also clears it, so a caller that asks every frame starts the showing
    // once.
    EXPECT_TRUE(keeper.takeWatchRequest());
    EXPECT_FALSE(keeper.takeWatchRequest());  // asked once, shown once
}

}  // namespace
