// The index of scripts (`runner scripts`): every registered script with its class and its file,
// and exactly the levels that place it, checked against the levels as the game loads them.
#include "platform/app/headless/script_index.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "platform/app/headless/headless_game.h"
#include "platform/core/engine.h"
#include "platform/core/script.h"
#include "platform/core/script_registry.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using platform::headless::IndexedScript;
using platform::headless::ScriptIndex;

const fs::path kSource = DRIFT_SOURCE_DIR;

const ScriptIndex& shippedIndex() {
    static const ScriptIndex index = platform::headless::scriptIndex(kSource / "assets");
    return index;
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ScriptIndex, EveryRegisteredScriptIsListedWithItsClassAndTheFileThatRegistersIt) {
    // Registered by DRIFT_SCRIPT or DRIFT_SCRIPT_AS, or from a table of rows.
    const ScriptIndex& index = shippedIndex();
    EXPECT_TRUE(index.levelErrors.empty()) << index.levelErrors.front();
    const auto registered = platform::ScriptRegistry::instance().names();
    ASSERT_EQ(index.scripts.size(), registered.size());
    for (std::size_t i = 0; i < registered.size(); ++i) {
        const IndexedScript& s = index.scripts[i];
        EXPECT_EQ(s.name, registered[i]);
        const fs::path file = kSource / s.file;
        ASSERT_TRUE(fs::is_regular_file(file)) << s.name << ": " << s.file;
        EXPECT_FALSE(fs::path(s.file).is_absolute()) << s.name << ": " << s.file;
        // The file names the class it registers.
        const std::size_t colons = s.className.rfind("::");
        ASSERT_NE(colons, std::string::npos) << s.name << ": " << s.className;
        EXPECT_NE(readFile(file).find(s.className.substr(colons + 2)), std::string::npos)
            << s.name << ": " << s.file << " does not name " << s.className;
    }
}

// What each level's own objects carry once loaded, against what the index says it places.
TEST(ScriptIndex, TheLevelsListedAreExactlyTheLevelsWhoseObjectsCarryTheScript) {
    std::map<std::string, std::set<std::string>> listed;  // level -> scripts on its objects
    for (const IndexedScript& s : shippedIndex().scripts)
        for (const auto& p : s.placements)
            if (p.onLevelObjects) listed[p.level].insert(s.name);
    int levels = 0;
    for (const auto& entry : fs::directory_iterator(kSource / "assets" / "levels")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        const std::string level = entry.path().stem().string();
        support::TempDir saves;
        platform::headless::HeadlessGame headless({saves.path(), {}, 1});
        platform::Engine& engine = headless.game().engine();
        std::string error;
        ASSERT_TRUE(engine.loadLevelNow(std::stoi(level.substr(0, 2)), &error)) << error;
        std::set<std::string> carried;
        engine.forEachObject([&](platform::Object& o) {
            for (const auto& script : o.scripts()) carried.insert(script->className());
        });
        EXPECT_EQ(listed[level], carried) << level;
        ++levels;
    }
    EXPECT_GE(levels, 8);
}

TEST(ScriptIndex, ScriptsOnlyInCopiesAndScriptsNoLevelPlacesAreSaidSo) {
    const ScriptIndex& index = shippedIndex();
    bool someOnlyInCopies = false;
    for (const IndexedScript& s : index.scripts)
        for (const auto& p : s.placements)
            someOnlyInCopies = someOnlyInCopies || (!p.onLevelObjects && !p.templates.empty());
    EXPECT_TRUE(someOnlyInCopies) << "the course's pieces carry scripts the level spawns";
    // The test-only scripts are linked here but placed by no game level.
    const std::string table = platform::headless::scriptIndexMarkdown(index);
    EXPECT_NE(table.find("| `clock` | `testkit::clock` | tests/scripts/clock.cpp | no level |\n"),
              std::string::npos)
        << table;
    EXPECT_EQ(table.rfind("| script | class | file | placed by |\n|---|---|---|---|\n", 0), 0u);
}

}  // namespace
