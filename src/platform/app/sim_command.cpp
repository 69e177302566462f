// `runner sim SCENARIO.json`: plays a scenario headless and prints its result as JSON.
#include <cstdio>
#include <fstream>
#include <optional>
#include <vector>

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
    for (const auto& f : result.failures)
        std::fprintf(stderr, "%s: /steps/%zu/expect/%s: expected %s, got %s\n", file.c_str(),
                     f.step, levelfile::pointerToken(f.key).c_str(), f.expected.dump().c_str(),
                     f.actual.dump().c_str());
    if (!result.overload.empty())
        std::fprintf(stderr, "%s: the game stopped making copies: %s\n", file.c_str(),
                     result.overload.c_str());
}

// `FILE (case "NAME")`, as messages about one case of a table name it.
std::string caseFile(const std::string& file, const std::string& name) {
    return file + " (case \"" + name + "\")";
}

// A case's message names its case after the file: "s.json (case \"bear\"): /steps/4 ...".
std::string caseError(const std::string& error, const std::string& file, const std::string& name) {
    if (error.rfind(file + ":", 0) == 0) return caseFile(file, name) + error.substr(file.size());
    return caseFile(file, name) + ": " + error;
}

bool writeResult(const nlohmann::ordered_json& json, const std::optional<std::string>& out) {
    const std::string text =
        json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    std::fputs(text.c_str(), stdout);
    if (!out) return true;
    std::ofstream file(*out, std::ios::binary | std::ios::trunc);
    file << text;
    return static_cast<bool>(file.flush());
}

// Every case in turn, each a game of its own with a store of its own (a folder of the save
// folder named after it).
int runCases(const std::vector<headless::ScenarioCase>& cases, headless::ScenarioSetup setup,
             const std::optional<std::string>& out) {
    const std::filesystem::path saveDir = setup.saveDir;
    const std::string file = setup.scenarioFile.string();
    std::vector<headless::CaseResult> results;
    for (const auto& c : cases) {
        setup.saveDir = saveDir / ("case-" + c.name);
        std::error_code ec;
        std::filesystem::create_directories(setup.saveDir, ec);
        if (ec)
            return cannotRun("runner sim: cannot make " + setup.saveDir.string() + ": " +
                             ec.message());
        auto run = headless::runScenario(c.scenario, setup);
        if (!run.result) return cannotRun(caseError(run.error, file, c.name));
        results.push_back({c.name, std::move(*run.result)});
    }
    if (!writeResult(headless::toJson(results), out))
        return cannotRun("runner sim: cannot write " + *out);
    bool ok = true;
    for (const auto& [name, result] : results) {
        reportFailures(caseFile(file, name), result);
        ok = ok && result.ok();
    }
    return ok ? kAllHeld : kSomeFailed;
}

}  // namespace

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
    if (!parsed.scenario && parsed.cases.empty()) return cannotRun(parsed.error);
    const auto saveDir = saveDirFrom(line);
    if (!saveDir.dir) return cannotRun("runner sim: " + saveDir.error);
    if (!saveDir.notice.empty()) std::fprintf(stderr, "runner sim: %s\n", saveDir.notice.c_str());
    setup.saveDir = *saveDir.dir;
    if (!parsed.cases.empty()) return runCases(parsed.cases, setup, out);
    const auto run = headless::runScenario(*parsed.scenario, setup);
    if (!run.result) return cannotRun(run.error);
    if (!writeResult(headless::toJson(*run.result), out))
        return cannotRun("runner sim: cannot write " + *out);
    reportFailures(scenarioFile.string(), *run.result);
    return run.result->ok() ? kAllHeld : kSomeFailed;
}

}  // namespace platform::app
