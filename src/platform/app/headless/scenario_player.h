#pragma once
// Plays a scenario headless: opens its level, runs its steps in order and collects the result.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/app/headless/scenario.h"
#include "platform/app/headless/scenario_result.h"

namespace platform::headless {

struct ScenarioSetup {
    std::filesystem::path
        scenarioFile;                   // names it in messages; levelFile is relative to its folder
    std::filesystem::path saveDir;      // must exist
    std::filesystem::path assetsDir;    // empty: findAssetsDir()
    std::optional<std::uint64_t> seed;  // given on the command line: wins over the scenario's
    std::optional<double> dt;           // likewise
};

// A result, or why the scenario cannot be run ("FILE: /steps/3 (click): ...").
struct ScenarioRun {
    std::optional<ScenarioResult> result;
    std::string error;
};

ScenarioRun runScenario(const Scenario& scenario, const ScenarioSetup& setup);

}  // namespace platform::headless
