#pragma once
// The index of the game's scripts: for each registered script, the name level files place it by,
// its C++ class, the source file that registers it, and the levels that place it, read from the
// levels as they load (so whatever a level includes counts). `runner scripts` prints it.
#include <filesystem>
#include <string>
#include <vector>

namespace platform::headless {

// Where one level places a script: on its own objects, and/or in copies of its templates.
struct ScriptPlacement {
    std::string level;  // the level file's name, e.g. "01-run"
    bool onLevelObjects = false;
    std::vector<std::string> templates;  // the templates whose copies carry it
};

struct IndexedScript {
    std::string name;                         // in level files
    std::string className;                    // with its namespace
    std::string file;                         // relative to the source tree when it lies in it
    std::vector<ScriptPlacement> placements;  // in level order
};

struct ScriptIndex {
    std::vector<IndexedScript> scripts;    // by name
    std::vector<std::string> levelErrors;  // levels that could not be read, with why
};

// The index of every script registered in this program, over the levels in `assetsDir`/levels.
ScriptIndex scriptIndex(const std::filesystem::path& assetsDir);

// As a markdown table, a row a script.
std::string scriptIndexMarkdown(const ScriptIndex& index);

}  // namespace platform::headless
