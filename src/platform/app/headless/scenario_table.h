#pragma once
// Tables of cases in a scenario file (docs/scenarios.md, "Tables of cases"): the rows of "cases"
// each filled into the rest of the file, one scenario per row, and "each" steps whose steps are
// repeated for every item of a list. Placeholders: "$KEY" stands for a whole value, "${KEY}" for
// a value's text inside a string or a key, "$$" for "$" itself.
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace platform::headless {

// A placeholder that names nothing, a row that is not well formed: where and what.
struct TableError {
    TableError(std::string where, std::string what)
        : path(std::move(where)), message(std::move(what)) {}
    std::string path;
    std::string message;
    std::string caseName;  // the row being filled, if any
};

using Placeholders = std::map<std::string, nlohmann::json, std::less<>>;

// `j` (at `path`) with the placeholders of `values` filled in; the names it used join `used`.
// A placeholder naming no value is an error, unless an "each" step inside binds that name.
// Throws TableError.
nlohmann::json fillPlaceholders(const nlohmann::json& j, const Placeholders& values,
                                const std::string& path, std::set<std::string>& used);

struct TableCase {
    std::string name;
    nlohmann::json scenario;  // the file without "cases", this row filled in
};

// Each row of `root`'s "cases" filled into the rest of it. Throws TableError.
std::vector<TableCase> tableCases(const nlohmann::json& root);

}  // namespace platform::headless
