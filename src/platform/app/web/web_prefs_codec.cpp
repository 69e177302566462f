/*
 * Preferences are turned into JSON text and back, with a separate pass that weeds out entries not
 * worth keeping. The text is an object holding a format tag, a version and a map from each key to
 * a [type, number] pair. Decoding is all or nothing: the first mismatch sets `error` and returns
 * no entries. It accepts any float bits, even NaN; judging those is left to `dropUnusable`, which
 * edits the list in place and reports what it removed.
 */
#include "platform/app/web/web_prefs_codec.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace platform::web {
namespace {

// Decoding demands an exact match of both constants, so changing either one makes text saved
// earlier unreadable.
constexpr std::string_view kFormat = "drift-runner-prefs";
constexpr int kVersion = 1;

using Json = nlohmann::json;

std::optional<PrefValue> decodeValue(const Json& value, std::string& error) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_string() ||
        !value[1].is_number_integer()) {
        error = "a value is not [type, number]";
        return std::nullopt;
    }
    const auto type = value[0].get<std::string>();
    if (type == "int") {
        const auto v = value[1].get<std::int64_t>();
        // The number is read as 64 bits so the range can be tested before narrowing: 2147483648 is
        // refused instead of wrapping to a negative int.
        if (v < INT32_MIN || v > INT32_MAX) {
            error = "an int is out of range";
            return std::nullopt;
        }
        return PrefValue::ofInt(static_cast<std::int32_t>(v));
    }
    if (type == "float") {
        // Floats travel as their bit pattern, so 1.0 is stored as 1065353216. That keeps the value
        // exact and can carry NaN and infinities, which JSON numbers cannot express.
        const auto bits = value[1].get<std::int64_t>();
        if (bits < 0 || bits > UINT32_MAX) {
            error = "a float's bits are out of range";
            return std::nullopt;
        }
        return PrefValue::fromBits(PrefValue::Type::Float, static_cast<std::uint32_t>(bits));
    }
    error = "unknown value type \"" + type + "\"";
    return std::nullopt;
}

}  // namespace

std::string encodePrefs(const std::vector<PrefsEntry>& entries) {
    // Starting from an object matters when there are no entries: a null here would be refused by
    // `decodePrefs` as "no prefs object".
    Json prefs = Json::object();
    for (const auto& [key, value] : entries) {
        if (value.type == PrefValue::Type::Int)
            prefs[key] = Json::array({"int", value.i});
        else
            prefs[key] = Json::array({"float", value.bits()});
    }
    const Json state{{"format", kFormat}, {"version", kVersion}, {"prefs", std::move(prefs)}};
    // Keys come from the game's code; a byte that is not UTF-8 must not stop the save.
    return state.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<std::vector<PrefsEntry>> decodePrefs(std::string_view text, std::string& error) {
    // With exceptions switched off, broken text gives a discarded value instead of a throw.
    const Json state = Json::parse(text, nullptr, false);
    if (state.is_discarded()) {
        error = "not JSON";
        return std::nullopt;
    }
    // Text that is valid JSON but not an object takes `end()` and gets the same refusal as a
    // missing tag.
    const auto format = state.is_object() ? state.find("format") : state.end();
    if (format == state.end() || !format->is_string() || *format != kFormat) {
        error = "not a saved state of this game";
        return std::nullopt;
    }
    const auto version = state.find("version");
    if (version == state.end() || !version->is_number_integer() || *version != kVersion) {
        error = "unknown version";
        return std::nullopt;
    }
    const auto prefs = state.find("prefs");
    if (prefs == state.end() || !prefs->is_object()) {
        error = "no prefs object";
        return std::nullopt;
    }
    std::vector<PrefsEntry> entries;
    for (const auto& [key, value] : prefs->items()) {
        auto decoded = decodeValue(value, error);
        if (!decoded) {
            // `decodeValue` does not know the key, so it is added to the message here.
            error += " (key \"" + key + "\")";
            return std::nullopt;
        }
        entries.emplace_back(key, *decoded);
    }
    std::sort(entries.begin(), entries.end(),
              [](const PrefsEntry& a, const PrefsEntry& b) { return a.first < b.first; });
    return entries;
}

std::vector<std::string> dropUnusable(std::vector<PrefsEntry>& entries) {
    constexpr std::size_t kMaxKeyBytes = 1024;
    std::vector<std::string> lines;
    std::erase_if(entries, [&lines](const PrefsEntry& entry) {
        const auto& [key, value] = entry;
        // A key of exactly 1024 bytes stays and one of 1025 goes. The line gives only the length,
        // so an oversized key is not copied into it.
        if (key.size() > kMaxKeyBytes) {
            lines.push_back("skipped a stored key of " + std::to_string(key.size()) +
                            " bytes: longer than any key the game writes");
            return true;
        }
        if (value.type == PrefValue::Type::Float && !std::isfinite(value.f)) {
            // Dumping the key as JSON quotes and escapes it, and replaces invalid UTF-8 instead of
            // throwing.
            lines.push_back("skipped the stored key " +
                            Json(key).dump(-1, ' ', false, Json::error_handler_t::replace) +
                            ": its float value is " +
                            (std::isnan(value.f) ? "not a number (NaN)" : "infinite") +
                            "; read as never written");
            return true;
        }
        return false;
    });
    return lines;
}

}  // namespace platform::web
