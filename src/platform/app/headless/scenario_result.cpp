/*
 * Builds the JSON a scenario run reports. One result becomes an ordered object; a table of cases
 * converts each row the same way, then lists its failures twice: in the row's own entry and,
 * tagged with the case name, in one list for the whole table. Both timeScale and float prefs go
 * through floatJson, so they print alike.
 */
#include "platform/app/headless/scenario_result.h"

#include <charconv>
#include <cmath>

namespace platform::headless {

nlohmann::json floatJson(float v) {
    if (!std::isfinite(v)) return nullptr;
    char text[32];
    // 32 characters hold the shortest text of any finite float, so only the end pointer is taken.
    // Widening 0.1f directly would print 0.10000000149011612; reading "0.1" back as a double
    // prints 0.1.
    const auto end = std::to_chars(text, text + sizeof text, v).ptr;
    double widened = v;
    std::from_chars(text, end, widened);
    return widened;
}

nlohmann::json prefJson(const PrefValue& v) {
    return v.type == PrefValue::Type::Int ? nlohmann::json(v.i) : floatJson(v.f);
}

nlohmann::ordered_json toJson(const ScenarioResult& result) {
    using Ordered = nlohmann::ordered_json;
    Ordered failures = Ordered::array();
    for (const auto& f : result.failures)
        failures.push_back({{"step", f.step},
                            {"key", f.key},
                            {"expected", Ordered(f.expected)},
                            {"actual", Ordered(f.actual)}});
    // The keys come sorted and unique: appended as they are, not looked up one by one, which an
    // ordered object does by a scan.
    Ordered prefs = Ordered::object();
    auto& members = prefs.get_ref<Ordered::object_t&>();
    members.reserve(result.prefs.size());
    for (const auto& [key, value] : result.prefs) members.emplace_back(key, prefJson(value));
    Ordered json{
        {"ok", result.ok()},     {"failures", failures}, {"frames", result.frames},
        {"level", result.level}, {"time", result.time},  {"timeScale", floatJson(result.timeScale)},
        {"prefs", prefs},        {"log", result.log},
    };
    // When this is set, "ok" is false even if "failures" is empty, so the key tells why.
    if (!result.overload.empty()) json["overload"] = result.overload;
    return json;
}

nlohmann::ordered_json toJson(const std::vector<CaseResult>& cases) {
    using Ordered = nlohmann::ordered_json;
    Ordered failures = Ordered::array();
    Ordered each = Ordered::array();
    bool ok = true;
    for (const auto& [name, result] : cases) {
        ok = ok && result.ok();
        Ordered one = toJson(result);
        for (const auto& f : one["failures"]) {
            // An ordered object keeps insertion order, so "case" goes in first and the failure's
            // own keys follow it.
            Ordered named{{"case", name}};
            for (const auto& [key, value] : f.items()) named[key] = value;
            failures.push_back(std::move(named));
        }
        Ordered entry{{"case", name}};
        for (const auto& [key, value] : one.items()) entry[key] = value;
        each.push_back(std::move(entry));
    }
    return Ordered{{"ok", ok}, {"failures", failures}, {"cases", each}};
}

}  // namespace platform::headless
