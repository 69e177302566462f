/*
 * Joins two sources into one table: the scripts registered in the program and the levels on disk.
 * scriptIndex first makes a row for each registration, then compiles the levels in number order
 * and adds to each row where that level places the script. A level that cannot be compiled is
 * noted with its error and the rest go on. scriptIndexMarkdown then only formats the finished
 * index, without reading anything again.
 */
#include "platform/app/headless/script_index.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <typeinfo>
#include <utility>

#include "platform/core/script.h"
#include "platform/core/script_registry.h"
#include "platform/levelfile/compiled.h"
#include "platform/levelfile/file_level_source.h"

namespace platform::headless {
namespace {

namespace fs = std::filesystem;

// The game's levels by index, named as their files are ("01-run.json" is level 1, "01-run").
std::vector<std::pair<int, std::string>> levelNames(const fs::path& assetsDir) {
    std::vector<std::pair<int, std::string>> out;
    std::error_code ec;
    // With the error code given, a missing levels folder yields an empty list instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(assetsDir / "levels", ec)) {
        const std::string name = entry.path().filename().string();
        // "NN-" and ".json" take 8 characters together, so a longer name has at least one
        // character between them.
        const bool numbered = name.size() > 8 &&
                              std::isdigit(static_cast<unsigned char>(name[0])) &&
                              std::isdigit(static_cast<unsigned char>(name[1])) && name[2] == '-';
        if (entry.is_regular_file() && numbered && name.ends_with(".json"))
            out.emplace_back(std::stoi(name.substr(0, 2)), entry.path().stem().string());
    }
    // Directory order is unspecified; sorting by number is what puts each script's placements in
    // level order.
    std::sort(out.begin(), out.end());
    return out;
}

// A registration from a table names no class: the class of a script its factory makes.
std::string classOf(const ScriptRegistry::Entry& e) {
    if (!e.className.empty()) return e.className;
    // Costs one throwaway instance, destroyed on return. A factory that makes nothing leaves the
    // class empty.
    const std::unique_ptr<Script> made = ScriptRegistry::instance().create(e.name);
    if (!made) return "";
    const Script& script = *made;
    int status = 0;
    // __cxa_demangle returns memory from malloc, so it must be released with std::free and not
    // delete. If it fails, the raw type name is shown.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(script).name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? name.get() : typeid(script).name();
}

std::set<std::string> scriptsOf(const levelfile::ObjectTree& tree) {
    std::set<std::string> names;
    for (const levelfile::ObjectDesc& object : tree.objects)
        for (const levelfile::ScriptDesc& script : object.scripts) names.insert(script.className);
    return names;
}

// The registering file below the source tree: the compiler names it absolute, or relative to the
// build folder ("../src/run/x.cpp").
std::string shownFile(const std::string& file) {
    // Works on the text alone, without touching the disk. Normalizing leaves any ".." of a
    // relative path at its front, which the loop below relies on.
    const fs::path path = fs::path(file).lexically_normal();
    if (path.is_absolute()) {
        const fs::path relative = path.lexically_relative(DRIFT_SOURCE_DIR);
        // A result starting with ".." lies outside the source tree, so the absolute path is kept.
        return (!relative.empty() && *relative.begin() != ".." ? relative : path).generic_string();
    }
    fs::path below;
    bool climbing = true;
    for (const fs::path& part : path) {
        // Drops only the leading "..": "../../src/x.cpp" becomes "src/x.cpp".
        climbing = climbing && part == "..";
        if (!climbing) below /= part;
    }
    return below.generic_string();
}

std::string placementText(const ScriptPlacement& p) {
    std::string text = p.level;
    if (p.templates.empty()) return text;
    std::string copies;
    for (const std::string& t : p.templates) copies += (copies.empty() ? "" : ", ") + t;
    // For templates "rock" and "tree" the text is "01-run (copies of rock, tree)", or "01-run (and
    // copies of rock, tree)" when the level's own objects carry the script too.
    return text + (p.onLevelObjects ? " (and copies of " : " (copies of ") + copies + ")";
}

// A cell's text with the characters a markdown table takes for its own escaped.
std::string cell(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '|') out += '\\';
        out += c;
    }
    return out;
}

}  // namespace

ScriptIndex scriptIndex(const fs::path& assetsDir) {
    ScriptIndex index;
    std::map<std::string, std::size_t> row;
    for (const ScriptRegistry::Entry& e : ScriptRegistry::instance().entries()) {
        // Holds positions rather than pointers, because push_back may move the rows.
        row[e.name] = index.scripts.size();
        index.scripts.push_back({e.name, classOf(e), shownFile(e.file), {}});
    }
    levelfile::FileLevelSource levels(assetsDir);
    for (const auto& [number, name] : levelNames(assetsDir)) {
        std::string error;
        const auto compiled = levels.compiledLevel(number, error);
        if (!compiled) {
            index.levelErrors.push_back(name + ": " + error);
            continue;
        }
        // Gathers by script first, so that a script gets one placement per level, however many
        // objects and templates carry it.
        std::map<std::string, ScriptPlacement> placed;
        // A level without an object tree counts as an empty one. scriptsOf returns its own copies
        // of the names, so the temporary tree may go before the loop runs.
        for (const std::string& script :
             scriptsOf(compiled->objects.tree ? *compiled->objects.tree : levelfile::ObjectTree{}))
            placed[script].onLevelObjects = true;
        for (const levelfile::CompiledTemplate& t : compiled->templates)
            if (t.tree.tree)
                for (const std::string& script : scriptsOf(*t.tree.tree))
                    placed[script].templates.push_back(t.name);
        for (auto& [script, placement] : placed) {
            const auto it = row.find(script);
            // find, not operator[], which would add the unknown name with position 0 and credit
            // the placement to the first script.
            if (it == row.end()) continue;  // a level naming no registered script does not load
            placement.level = name;
            std::sort(placement.templates.begin(), placement.templates.end());
            index.scripts[it->second].placements.push_back(std::move(placement));
        }
    }
    return index;
}

std::string scriptIndexMarkdown(const ScriptIndex& index) {
    std::string out =
        "| script | class | file | placed by |\n"
        "|---|---|---|---|\n";
    for (const IndexedScript& s : index.scripts) {
        std::string levels;
        for (const ScriptPlacement& p : s.placements)
            levels += (levels.empty() ? "" : "; ") + placementText(p);
        if (levels.empty()) levels = "no level";
        out += "| `" + cell(s.name) + "` | `" + cell(s.className) + "` | " + cell(s.file) + " | " +
               cell(levels) + " |\n";
    }
    // The leading newline leaves a blank line, which ends the markdown table and sets each error
    // apart as its own paragraph.
    for (const std::string& error : index.levelErrors) out += "\nnot read: " + error + "\n";
    return out;
}

}  // namespace platform::headless
