// `runner sim SCENARIO.json`: plays a scenario headless and prints its result as JSON.
#include <cstdio>
#include <fstream>

#include "platform/app/command_line.h"
#include "platform/app/commands.h"
#include "platform/app/game/paths.h"
#include "platform/app/headless/scenario.h"
#include "platform/app/headless/scenario_player.h"
#include "platform/app/headless/scenario_result.h"
#include "platform/app/save_dir.h"
#include "platform/levelfile/json_text.h"

namespace platform::app {
namespace {

// Exit statuses: a script can tell a scenario that ran with failed checks (1) from one that gave
// no result or whose --out file could not be written (2).
constexpr int kAllHeld = 0;
constexpr int kSomeFailed = 1;
constexpr int kCannotRun = 2;

int cannotRun(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    return kCannotRun;
}

// One line per failed check on stderr, so a failing test's log reads at a glance.
void reportFailures(const std::string& file, const headless::ScenarioResult& result) {
    // The printed path is a JSON Pointer into the scenario file, so a failure in step 3 starts
    // with /steps/3/expect/.
    for (const auto& f : result.failures)
        std::fprintf(stderr, "%s: /steps/%zu/expect/%s: expected %s, got %s\n", file.c_str(),
                     f.step, levelfile::pointerToken(f.key).c_str(), f.expected.dump().c_str(),
                     f.actual.dump().c_str());
}

}  // namespace

// Loads the scenario, settles the save folder, plays, and prints the result before judging it.
// Command line mistakes are thrown as UsageError, while later failures return a status. The JSON
// goes to stdout and all messages to stderr, so stdout can be piped into a parser even when checks
// fail.
int runSim(const Args& args) {
    const CommandLine line(args, {{"--save-dir", "--seed", "--dt", "--out"}, {}, 1});
    if (line.positional().empty()) throw UsageError{"give the scenario file to play"};
    const std::filesystem::path scenarioFile = line.positional()[0];
    headless::ScenarioSetup setup;
    setup.scenarioFile = scenarioFile;
    setup.seed = line.seed("--seed");
    setup.dt = line.positiveNumber("--dt");
    const auto out = line.text("--out");
    // A scenario that cannot be read leaves no save folder behind.
    const auto parsed = headless::loadScenario(scenarioFile);
    if (!parsed.scenario) return cannotRun(parsed.error);
    const auto saveDir = saveDirFrom(line);
    if (!saveDir.dir) return cannotRun("runner sim: " + saveDir.error);
    // A notice is not an error: it is printed and the run goes on.
    if (!saveDir.notice.empty()) std::fprintf(stderr, "runner sim: %s\n", saveDir.notice.c_str());
    setup.saveDir = *saveDir.dir;
    const auto run = headless::runScenario(*parsed.scenario, setup);
    if (!run.result) return cannotRun(run.error);

    // With the replace handler, invalid UTF-8 in a string becomes the replacement character; the
    // default handler would throw and lose the whole result.
    const std::string text =
        headless::toJson(*run.result)
            .dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) +
        "\n";
    std::fputs(text.c_str(), stdout);
    if (out) {
        std::ofstream file(*out, std::ios::binary | std::ios::trunc);
        file << text;
        // Flushing forces buffered text out, so a write error shows up here. A file that never
        // opened also ends here, since its stream is already in a failed state.
        if (!file.flush()) return cannotRun("runner sim: cannot write " + *out);
    }
    reportFailures(scenarioFile.string(), *run.result);
    if (!run.result->overload.empty())
        std::fprintf(stderr, "%s: the game stopped making copies: %s\n", scenarioFile.c_str(),
                     run.result->overload.c_str());
    // Failed checks change only the status; by now the result has been printed and, if asked for,
    // saved.
    return run.result->ok() ? kAllHeld : kSomeFailed;
}

}  // namespace platform::app
