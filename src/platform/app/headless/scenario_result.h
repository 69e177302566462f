#pragma once
// What a scenario run reports, and its JSON form:
//   {"ok", "failures": [{"step", "key", "expected", "actual"}], "frames", "level", "time",
//    "timeScale", "prefs": {KEY: VALUE}, "log": [...]}, and "overload" when the engine refused
//    copies
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/prefs/prefs_value.h"

namespace platform::headless {

struct Failure {
    std::size_t step = 0;  // index into the scenario's steps, from 0
    std::string key;
    nlohmann::json expected;
    nlohmann::json actual;
};

struct ScenarioResult {
    std::vector<Failure> failures;
    std::uint64_t frames = 0;
    int level = -1;
    double time = 0;
    float timeScale = 1;
    std::vector<PrefsEntry> prefs;  // sorted by key
    std::vector<std::string> log;
    std::string overload;  // why the engine refused copies, when it did (see Engine::overload)

    bool ok() const { return failures.empty() && overload.empty(); }
};

// A float as the shortest decimal that reads back as the same float (0.1f gives 0.1, not
// 0.100000001); NaN and infinities become null.
nlohmann::json floatJson(float v);
nlohmann::json prefJson(const PrefValue& v);  // an int stays a JSON integer
// Keys in the order above, so the file reads the same way as this comment.
nlohmann::ordered_json toJson(const ScenarioResult& result);

// The result of a table of cases, each row a result of its own:
//   {"ok", "failures": [{"case", "step", "key", "expected", "actual"}],
//    "cases": [{"case", "ok", "failures", "frames", ...}]}
struct CaseResult {
    std::string name;
    ScenarioResult result;
};
nlohmann::ordered_json toJson(const std::vector<CaseResult>& cases);

}  // namespace platform::headless
