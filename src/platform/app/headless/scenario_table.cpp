/*
 * Expands a table of cases into separate scenarios by filling each row's values into a copy of the
 * rest of the file. tableCases checks a row, then fillPlaceholders walks the JSON through a
 * Filler, which carries the JSON pointer of the current spot for error messages. The walk records
 * the names it looks up, and tableCases then rejects a row holding a value that nothing used.
 * Names bound by an enclosing "each" are left as written, to be filled when that step is repeated.
 */
#include "platform/app/headless/scenario_table.h"

#include <algorithm>
#include <cctype>

#include "platform/base/asset_name.h"
#include "platform/levelfile/json_text.h"

namespace platform::headless {
namespace {

using nlohmann::json;
using platform::levelfile::childPointer;

// The cast matters: isalnum is undefined for negative values, which a plain char can hold for
// bytes outside ASCII.
bool isNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

class Filler {
public:
    Filler(const Placeholders& values, std::set<std::string>& used)
        : values_(values), used_(used) {}

    json fill(const json& j, const std::string& path) {
        if (j.is_string()) return fillString(j.get<std::string>(), path);
        if (j.is_array()) {
            json out = json::array();
            for (std::size_t i = 0; i < j.size(); ++i)
                out.push_back(fill(j[i], childPointer(path, i)));
            return out;
        }
        if (!j.is_object()) return j;
        // An "each" step binds its "as" for its own steps: those placeholders wait for it.
        const bool binds = j.contains("each") && j.contains("as") && j["as"].is_string();
        json out = json::object();
        for (const auto& [key, value] : j.items()) {
            const std::string at = childPointer(path, key);
            const std::string filledKey = fillText(key, at);
            // Only "steps" is filled under the binding. The list in "each" is filled right away,
            // so it can itself come from the row.
            if (binds && key == "steps") {
                const std::string name = j["as"].get<std::string>();
                // Nested "each" steps may bind the same name. The inner one must not erase it, or
                // the outer's remaining steps would have it looked up too early and fail as
                // unknown.
                const bool wasBound = later_.count(name) != 0;
                later_.insert(name);
                out[filledKey] = fill(value, at);
                if (!wasBound) later_.erase(name);
            } else {
                out[filledKey] = fill(value, at);
            }
        }
        return out;
    }

private:
    // "$KEY" alone is the value itself, of whatever kind; otherwise the text with "${KEY}" filled.
    json fillString(const std::string& s, const std::string& path) {
        // "$speed" gives the row's value with its JSON type, so 3 stays a number. "$" alone, "$$x"
        // and "${x}" fall through to fillText, and so does "$5.00", since '.' is not a name
        // character; it comes out unchanged.
        if (s.size() > 1 && s[0] == '$' && s[1] != '$' && s[1] != '{') {
            const std::string name = s.substr(1);
            if (std::all_of(name.begin(), name.end(), isNameChar)) {
                if (later_.count(name)) return s;
                return value(name, path);
            }
        }
        return fillText(s, path);
    }

    std::string fillText(const std::string& s, const std::string& path) {
        std::string out;
        for (std::size_t i = 0; i < s.size(); ++i) {
            // With n = 3, "lap-${n}" finds "${" at 4 and '}' at 7, takes the name "n" and gives
            // "lap-3". A "${" with no closing brace is copied as plain text. Inserted text is not
            // scanned again, as the loop moves on in the source string.
            const std::size_t end = s.compare(i, 2, "${") == 0 ? s.find('}', i) : std::string::npos;
            if (s.compare(i, 2, "$$") == 0) {
                // "$${n}" ends as the literal "${n}". Reducing it here under a pending binding
                // would leave "${n}" for the next filling to replace.
                out += later_.empty() ? "$" : "$$";  // an each step fills its own steps again
                ++i;
            } else if (end != std::string::npos) {
                const std::string name = s.substr(i + 2, end - i - 2);
                out += later_.count(name) ? s.substr(i, end - i + 1)
                                          : text(value(name, path), name, path);
                i = end;
            } else {
                out += s[i];
            }
        }
        return out;
    }

    json value(const std::string& name, const std::string& path) {
        const auto it = values_.find(name);
        if (it == values_.end()) {
            std::string known;
            for (const auto& [key, v] : values_) known += (known.empty() ? "" : ", ") + key;
            throw TableError{path, "no value for the placeholder " + name + " (the case gives " +
                                       (known.empty() ? std::string("none") : known) + ")"};
        }
        // Only a name that was looked up counts as used. One left for an "each" does not, even if
        // the row has a value under it.
        used_.insert(name);
        return it->second;
    }

    static std::string text(const json& v, const std::string& name, const std::string& path) {
        // Strings are taken as they are because dump() would put quotes around them.
        if (v.is_string()) return v.get<std::string>();
        if (v.is_number() || v.is_boolean()) return v.dump();
        throw TableError{path, "the placeholder ${" + name +
                                   "} stands inside a text, but its "
                                   "value is not a text or a number"};
    }

    const Placeholders& values_;
    std::set<std::string>& used_;
    std::set<std::string> later_;  // bound by an "each" being filled
};

}  // namespace

json fillPlaceholders(const json& j, const Placeholders& values, const std::string& path,
                      std::set<std::string>& used) {
    return Filler(values, used).fill(j, path);
}

std::vector<TableCase> tableCases(const json& root) {
    // The caller must know that "cases" is there: without it, at() throws the JSON library's own
    // exception, not a TableError.
    const json& rows = root.at("cases");
    if (!rows.is_array() || rows.empty())
        throw TableError{"/cases", "expected an array of cases, each an object with its \"name\""};
    json rest = root;
    rest.erase("cases");
    std::vector<TableCase> out;
    std::set<std::string> names;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string at = childPointer("/cases", i);
        const json& row = rows[i];
        if (!row.is_object() || !row.contains("name") || !row["name"].is_string())
            throw TableError{at, "expected a case: an object with its \"name\" and its values"};
        const std::string name = row["name"].get<std::string>();
        if (!platform::isAssetName(name))
            throw TableError{
                childPointer(at, "name"),
                "expected a case name of letters, digits, '-' and '_', got \"" + name + "\""};
        if (!names.insert(name).second)
            throw TableError{childPointer(at, "name"), "another case is named \"" + name + "\""};
        Placeholders values;
        for (const auto& [key, value] : row.items()) values[key] = value;
        // Each row must have a "name", but the scenario need not mention it, so it starts out as
        // used.
        std::set<std::string> used = {"name"};
        json scenario;
        try {
            scenario = fillPlaceholders(rest, values, "", used);
        } catch (TableError& e) {
            // The path points into the shared part of the file and cannot tell which row failed,
            // so the name is added. Catching by reference and rethrowing with a bare throw keeps
            // this change.
            e.caseName = name;
            throw;
        }
        // Catches a misspelt key: a row giving "sped" for a "$speed" that an "each" binds would
        // otherwise pass unnoticed.
        for (const auto& [key, value] : row.items())
            if (!used.count(key))
                throw TableError{childPointer(at, key),
                                 "no placeholder uses it (\"$" + key + "\" or \"${" + key + "}\")"};
        out.push_back({name, std::move(scenario)});
    }
    return out;
}

}  // namespace platform::headless
