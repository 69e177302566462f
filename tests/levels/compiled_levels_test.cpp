// Each game level loads to exactly the objects, parts, scripts and fields written down in
// tests/levels/compiled/, however its file is laid out (what it includes, what it changes), so a
// rearranged level file cannot change the game unnoticed. After a change meant to alter a level,
// write the files anew and read the difference before committing it:
//   DRIFT_WRITE_COMPILED_LEVELS=1 build/tests/drift_tests --gtest_filter='CompiledLevels.*'
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "compiled_dump.h"
#include "platform/levelfile/file_level_source.h"

namespace levels_test {
namespace {

namespace fs = std::filesystem;

const fs::path kAssets = fs::path(DRIFT_SOURCE_DIR) / "assets";
const fs::path kDumps = fs::path(DRIFT_TEST_DIR) / "levels" / "compiled";

// The game's level files by index, from their names ("01-run.json" is level 1).
std::vector<std::pair<int, std::string>> gameLevels() {
    std::vector<std::pair<int, std::string>> out;
    for (const auto& entry : fs::directory_iterator(kAssets / "levels")) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.size() > 3 && name[2] == '-' && name.ends_with(".json"))
            out.emplace_back(std::stoi(name.substr(0, 2)), entry.path().stem().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::string readText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The first line where two texts part, for a readable failure.
std::string firstDifference(const std::string& expected, const std::string& actual) {
    std::istringstream a(expected), b(actual);
    std::string la, lb;
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(a, la));
        const bool moreB = static_cast<bool>(std::getline(b, lb));
        if (!moreA && !moreB) return "";
        if (!moreA || !moreB || la != lb)
            return "line " + std::to_string(line) + ":\n  expected: " + (moreA ? la : "(end)") +
                   "\n  actual:   " + (moreB ? lb : "(end)");
    }
}

TEST(CompiledLevels, EveryLevelLoadsToTheObjectsWrittenDown) {
    const bool write = std::getenv("DRIFT_WRITE_COMPILED_LEVELS") != nullptr;
    platform::levelfile::FileLevelSource source(kAssets);
    const auto levels = gameLevels();
    ASSERT_EQ(levels.size(), 8u);
    for (const auto& [index, name] : levels) {
        std::string error;
        const auto compiled = source.compiledLevel(index, error);
        ASSERT_TRUE(compiled) << name << ": " << error;
        const std::string actual = dumpCompiledLevel(*compiled);
        const fs::path dump = kDumps / (name + ".txt");
        if (write) {
            fs::create_directories(kDumps);
            std::ofstream(dump) << actual;
            continue;
        }
        ASSERT_TRUE(fs::exists(dump)) << dump;
        const std::string expected = readText(dump);
        EXPECT_TRUE(expected == actual)
            << name << " loads to other objects than " << dump.filename() << ", first at "
            << firstDifference(expected, actual);
    }
}

// The written form tells apart levels that load differently.
const char* const kFormBase = R"({"materials": {"red": {"color": [1, 0, 0]}},
  "objects": [
    {"name": "A", "tag": "coin", "mesh": "box", "material": "material:red",
     "scripts": [{"class": "lfkinds", "fields": {"speed": 1.5, "target": "@/B/C"}}]},
    {"name": "B", "children": [{"name": "C", "ui": {"label": {"text": "hi"}}}]}]})";

std::string dumpOf(const std::string& text) {
    platform::levelfile::FileLevelSource source(kAssets);
    std::string error;
    const auto compiled = source.compiledText(text, "t.json", error);
    EXPECT_TRUE(compiled) << error;
    return compiled ? dumpCompiledLevel(*compiled) : error;
}

struct FormCase {
    const char* name;
    const char* pointer;  // where the level differs from kFormBase
    const char* value;    // what it holds there
};

class WrittenForm : public ::testing::TestWithParam<FormCase> {};

TEST_P(WrittenForm, ShowsEveryChangeToWhatALevelLoads) {
    nlohmann::json level = nlohmann::json::parse(kFormBase);
    level[nlohmann::json::json_pointer(GetParam().pointer)] =
        nlohmann::json::parse(GetParam().value);
    EXPECT_NE(dumpOf(kFormBase), dumpOf(level.dump()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WrittenForm,
    ::testing::Values(FormCase{"AFieldValue", "/objects/0/scripts/0/fields/speed", "1.25"},
                      FormCase{"AReference", "/objects/0/scripts/0/fields/target", R"("@/B")"},
                      FormCase{"AMaterialColour", "/materials/red/color", "[1, 0.5, 0]"},
                      FormCase{"ALabelText", "/objects/1/children/0/ui/label/text", R"("ho")"},
                      FormCase{"ATag", "/objects/0/tag", R"("coins")"},
                      FormCase{"AScriptSwitchedOff", "/objects/0/scripts/0/enabled", "false"},
                      FormCase{"AnObjectMoved", "/objects/1/position", "[0, 0, 0.001]"},
                      FormCase{"TheObjectsReordered", "/objects", R"([
                          {"name": "B", "children": [{"name": "C", "ui": {"label": {"text": "hi"}}}]},
                          {"name": "A", "tag": "coin", "mesh": "box", "material": "material:red",
                           "scripts": [{"class": "lfkinds", "fields": {"speed": 1.5, "target": "@/B/C"}}]}])"}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// ... and writes alike the same level however its file is laid out.
TEST(WrittenForm, IsTheSameForTheSameLevelInAnotherLayout) {
    EXPECT_EQ(dumpOf(kFormBase), dumpOf(R"(// the same level
  {"objects": [
    {"scripts": [{"fields": {"target": "@/B/C", "speed": 1.5}, "class": "lfkinds", "enabled": true}],
     "material": "material:red", "name": "A", "tag": "coin", "mesh": "box", "active": true,
     "position": [0, 0, 0]},
    {"name": "B", "children": [{"name": "C", "ui": {"label": {"text": "hi"}}}]}],
   "materials": {"red": {"color": [1, 0, 0, 1]}}})"));
}

}  // namespace
}  // namespace levels_test
