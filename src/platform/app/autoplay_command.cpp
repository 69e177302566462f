// `runner autoplay`: plays a level headless for a stretch of game time and prints a summary.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <system_error>

#include "platform/app/command_line.h"
#include "platform/app/commands.h"
#include "platform/app/headless/headless_game.h"
#include "platform/app/headless/headless_loop.h"
#include "platform/app/headless/scenario.h"
#include "platform/app/save_dir.h"
#include "platform/base/log.h"
#include "platform/levelfile/file_level_source.h"
#include "platform/services/device.h"
#include "run/autopilot/autopilot.h"

namespace platform::app {
namespace {

constexpr double kDefaultSeconds = 60;
constexpr int kDefaultLevel = 1;

// Returns 2, the status a bad command line also ends with, so that 1 is left for a run that
// started but was cut short or overloaded.
int cannotRun(const std::string& message) {
    std::fprintf(stderr, "runner autoplay: %s\n", message.c_str());
    return 2;
}

// Differs from one start to the next, so a repeatable run needs an explicit --seed.
std::uint64_t clockSeed() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// Gives 0 when the usage cannot be read, so the summary is still printed. On Linux ru_maxrss is
// already in KiB.
long peakResidentKiB() {
    rusage usage{};
    return getrusage(RUSAGE_SELF, &usage) == 0 ? usage.ru_maxrss : 0;
}

// The runs, the best score, the missions finished, the frame rate, the most live objects and the
// peak memory.
std::string summary(const run::autopilot::Autopilot& pilot, const headless::LoopReport& loop,
                    long peakRssKiB) {
    const double rate =
        loop.wallSeconds > 0 ? static_cast<double>(loop.frames) / loop.wallSeconds : 0;
    char line[280];
    std::snprintf(
        line, sizeof line,
        "[autoplay] %zu runs, best score %.0f; missions: %d finished; %llu frames, %.1f game s in "
        "%.2f s (%.0f frames/s); at most %zu live objects; peak RSS %ld KiB",
        pilot.runs().size(), static_cast<double>(run::autopilot::bestScore(pilot)),
        pilot.missionsFinished(), static_cast<unsigned long long>(loop.frames), loop.gameSeconds,
        loop.wallSeconds, rate, pilot.maxLiveObjects(), peakRssKiB);
    return line;
}

}  // namespace

int runAutoplay(const Args& args) {
    const CommandLine line(
        args, {{"--seconds", "--level", "--seed", "--level-file", "--save-dir"}, {}, 0});
    const double seconds = line.positiveNumber("--seconds").value_or(kDefaultSeconds);
    const int level = line.integer("--level", 0, game::kMaxLevelIndex).value_or(kDefaultLevel);
    const auto levelFile = line.text("--level-file");
    headless::HeadlessOptions options;
    options.seed = line.seed("--seed").value_or(clockSeed());
    const auto saveDir = saveDirFrom(line);
    if (!saveDir.dir) return cannotRun(saveDir.error);
    if (!saveDir.notice.empty())
        std::fprintf(stderr, "runner autoplay: %s\n", saveDir.notice.c_str());
    options.saveDir = *saveDir.dir;

    // What the store says (a recovered file, a full disk, space back, changes lost at the end) goes
    // to stderr as it happens, as the window shows it; the rest of the log stays quiet.
    Log::setEcho(true, "prefs");
    auto headlessGame = std::make_unique<headless::HeadlessGame>(options);
    headlessGame->device().setSystemLanguage(languageFromEnvironment());  // as the window has it
    game::Game& game = headlessGame->game();
    if (levelFile) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(*levelFile, ec))
            return cannotRun("there is no level file " + *levelFile);
        game.levels().overrideLevel(level, *levelFile);
    }
    std::string error;
    if (!game.engine().loadLevelNow(level, &error))
        return cannotRun("level " + std::to_string(level) + " cannot be opened: " + error);

    run::autopilot::Autopilot pilot({}, [](const run::autopilot::RunRecord& run) {
        std::printf("%s\n", run::autopilot::describe(run).c_str());
    });
    const auto report =
        headless::runFor(game, seconds, headless::kDefaultDt,
                         [&pilot](game::Game& g) { pilot.beforeFrame(g.engine()); });
    pilot.finish(game.engine());
    std::printf("[autoplay] level %d: %s\n", level, headless::summary(report).c_str());
    std::printf("%s\n", summary(pilot, report, peakResidentKiB()).c_str());
    std::printf("%s\n", run::autopilot::describeEvents(pilot).c_str());
    const std::string overload = game.engine().overload();
    headlessGame.reset();  // saves, and says so if it cannot
    if (!overload.empty()) {
        std::fprintf(stderr, "runner autoplay: the game stopped making copies: %s\n",
                     overload.c_str());
        return 1;
    }
    if (report.clockStalled) {
        std::fprintf(
            stderr, "runner autoplay: the game clock stood still (time scale 0?); stopped early\n");
        return 1;
    }
    return 0;
}

}  // namespace platform::app
