// Levels that include a shared level file and say what they change in it.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "level_test_support.h"
#include "levels/compiled_dump.h"

namespace levelfile_test {
namespace {

using platform::levelfile::FileLevelSource;

// The shared file of the tests: two siblings of one name, scripts, materials, a template.
const char* const kShared = R"({
  "name": "shared",
  "materials": {"red": {"color": [1, 0, 0]}, "blue": {"color": [0, 0, 1]}},
  "environment": {"ambient": [0.1, 0.1, 0.1], "fog": false},
  "templates": {"coin": {"tag": "coin"}},
  "objects": [
    {"name": "Sun", "light": {"color": [1, 1, 1], "intensity": 2}},
    {"name": "Rig", "scripts": [{"class": "lfother", "fields": {"value": 1}},
                                {"class": "lfkinds", "fields": {"count": 3, "target": "@/Rig/Arm"}},
                                {"class": "lfother", "fields": {"value": 2}}],
     "children": [{"name": "Arm", "mesh": "box", "material": "material:red"},
                  {"name": "Leg"}]},
    {"name": "Start", "position": [1, 0, 0]},
    {"name": "Start", "position": [2, 0, 0], "children": [{"name": "Rock", "mesh": "sphere"}]},
    {"name": "Old"}
  ]})";

// Each test gets a fresh fixture, and so its own asset folder. load() turns both outcomes into one
// string, so a test can compare a dump with a dump, or the errors with the expected text, by plain
// equality.
class LevelIncludeTest : public ::testing::Test {
protected:
    // The shared files a level includes must be written here before load() is called, since the
    // source reads from this folder.
    TempAssets assets;

    // Level 1 as it loads, written out; or its errors.
    std::string load(const std::string& map) {
        // A second call overwrites the map of the first, while the shared files stay. One test can
        // therefore load two versions of level 1 side by side.
        assets.write("levels/01-map.json", map);
        // The source is made anew for each call, so nothing it may hold from an earlier load can
        // reach this one.
        FileLevelSource source(assets.dir());
        std::string error;
        const auto level = source.compiledLevel(1, error);
        return level ? levels_test::dumpCompiledLevel(*level) : error;
    }
};

// Loads one level twice, once through two nested includes and once written out by hand, and
// expects equal dumps. Every edit in the first map must therefore show up in the second.
TEST_F(LevelIncludeTest, AnIncludingLevelLoadsToTheLevelItSpellsOut) {
    // An include path starts at the levels folder, not at the file that has it: middle.json lies
    // in shared/ itself and still writes "shared/base.json".
    assets.write("levels/shared/base.json", kShared);
    // A file between: it includes the shared one and changes it too.
    assets.write("levels/shared/middle.json", R"({"include": "shared/base.json",
        "change": {"@/Sun": {"light": {"intensity": 3}}}})");
    // Changes merge key by key and the outer file goes last: the Sun's intensity is 2 in the base,
    // 3 after the middle file, and stays 3 when the map sets only the colour. A list is replaced
    // whole, so Palm takes the place of Rock. Numbers count from 1: "#lfother#2" takes away the
    // script with value 2, and a bare "@/Start" is the first of the two. Arm has to change to sand
    // because its material red is removed.
    const std::string included = load(R"({
      "include": "shared/middle.json",
      "name": "map",
      "materials": {"blue": {"color": [0, 0.5, 1]}, "sand": {"color": [1, 1, 0.5]}},
      "environment": {"fog": true},
      "remove": ["@/Old", "@/Rig#lfother#2", "@/Rig/Leg", "material:red"],
      "change": {
        "@/Sun": {"light": {"color": [1, 0.9, 0.8]}},
        "@/Rig#lfkinds": {"fields": {"count": 4}},
        "@/Rig/Arm": {"material": "material:sand", "position": [0, 1, 0]},
        "@/Start[2]": {"children": [{"name": "Palm", "mesh": "cone"}]},
        "template:coin": {"tag": "bonus"}
      },
      "add": {"@/Rig": [{"name": "Hand"}], "@/Start": [{"name": "Flag"}]},
      "objects": [{"name": "Rigs", "scripts": [{"class": "lfkinds", "fields": {"target": "@/Rig/Hand"}}]}]
    })");
    // The included objects come first and the map's own, here Rigs, after them. Hand is appended
    // behind Arm, where Leg is gone. Ambient survives from the base because the map's environment
    // sets only the fog.
    const std::string flat = load(R"({
      "name": "map",
      "materials": {"blue": {"color": [0, 0.5, 1]}, "sand": {"color": [1, 1, 0.5]}},
      "environment": {"ambient": [0.1, 0.1, 0.1], "fog": true},
      "templates": {"coin": {"tag": "bonus"}},
      "objects": [
        {"name": "Sun", "light": {"color": [1, 0.9, 0.8], "intensity": 3}},
        {"name": "Rig", "scripts": [{"class": "lfother", "fields": {"value": 1}},
                                    {"class": "lfkinds", "fields": {"count": 4, "target": "@/Rig/Arm"}}],
         "children": [{"name": "Arm", "mesh": "box", "material": "material:sand", "position": [0, 1, 0]},
                      {"name": "Hand"}]},
        {"name": "Start", "position": [1, 0, 0], "children": [{"name": "Flag"}]},
        {"name": "Start", "position": [2, 0, 0], "children": [{"name": "Palm", "mesh": "cone"}]},
        {"name": "Rigs", "scripts": [{"class": "lfkinds", "fields": {"target": "@/Rig/Hand"}}]}
      ]})");
    EXPECT_EQ(included, flat);
}

// One faulty map and the complete text load() must give back for it.
struct IncludeErrorCase {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits and
    // underscores.
    const char* name;
    const char* map;       // level 1
    // One line per fault, joined by "\n" with none at the end: the file, the JSON pointer to the
    // place, then the message. A "/" inside a key is written "~1" in the pointer, so the change
    // "@/Rig" is at /change/@~1Rig.
    const char* expected;  // its errors
};

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class IncludeErrors : public LevelIncludeTest,
                      public ::testing::WithParamInterface<IncludeErrorCase> {};

// The same files are laid out for each case, and the map picks which of them is read. Faults in a
// file the map does not include must not appear.
TEST_P(IncludeErrors, NameTheFileAndThePlace) {
    assets.write("levels/shared/base.json", kShared);
    // The two files include each other. From the map the chain runs to loop-a, loop-b and back to
    // loop-a, so the error is placed in loop-b, whose include closes the circle.
    assets.write("levels/shared/loop-a.json", R"({"include": "shared/loop-b.json"})");
    assets.write("levels/shared/loop-b.json", R"({"include": "shared/loop-a.json"})");
    // Holds one fault of form, the negative intensity, and one of a script field, the speed. Form
    // faults stop the check before fields are looked at, so the second shows only in the case
    // whose change sets the Sun's light to null.
    assets.write("levels/shared/broken.json",
                 R"({"objects": [{"name": "Sun", "light": {"intensity": -1}},
        {"name": "Rig", "scripts": [{"class": "lfkinds", "fields": {"speed": "fast"}}]}]})");
    // This file exists where "../templates/outside.json" would lead, so that case is refused for
    // the form of its path and not for a missing file.
    assets.write("templates/outside.json", R"({"objects": []})");
    // The whole text is compared, so an extra fault, a lost one or another order fails the case
    // too.
    EXPECT_EQ(load(GetParam().map), GetParam().expected);
}

// Where keys are sorted, "#" comes before "/", which puts "@/Rig#lfkinds#2" ahead of "@/Rig/Hand".
// Places in a path count from 1, but those in a pointer from 0: the first removal is /remove/0.
INSTANTIATE_TEST_SUITE_P(
    Cases, IncludeErrors,
    ::testing::Values(
        IncludeErrorCase{"AMissingFile", R"({"include": "shared/nothing.json"})",
                         "assets/levels/01-map.json: /include: cannot include "
                         "assets/levels/shared/nothing.json: there is no such file"},
        IncludeErrorCase{
            "APathOutOfTheFolder", R"({"include": "../templates/outside.json"})",
            "assets/levels/01-map.json: /include: expected a file below the levels folder, like "
            "\"shared/run.json\" (names of letters, digits, '-' and '_', ending in .json), got "
            "\"../templates/outside.json\""},
        IncludeErrorCase{
            "AnAbsolutePath", R"({"include": "/etc/passwd.json"})",
            "assets/levels/01-map.json: /include: expected a file below the levels folder, like "
            "\"shared/run.json\" (names of letters, digits, '-' and '_', ending in .json), got "
            "\"/etc/passwd.json\""},
        IncludeErrorCase{
            "Itself", R"({"include": "01-map.json"})",
            "assets/levels/01-map.json: /include: the include comes back round to a file it "
            "started from: assets/levels/01-map.json -> assets/levels/01-map.json"},
        IncludeErrorCase{
            "ACycle", R"({"include": "shared/loop-a.json"})",
            "assets/levels/shared/loop-b.json: /include: the include comes back round to a file "
            "it started from: assets/levels/01-map.json -> assets/levels/shared/loop-a.json -> "
            "assets/levels/shared/loop-b.json -> assets/levels/shared/loop-a.json"},
        IncludeErrorCase{
            "ChangesNamingNothing",
            R"({"include": "shared/base.json", "change": {
                  "@/Rig/Hand": {"active": false}, "@/Start[3]": {"active": false},
                  "@/Rig#lfkinds#2": {"enabled": false}, "material:green": {"color": [0, 1, 0]},
                  "@/Rig": "off"}})",
            // In the order of the keys' names.
            "assets/levels/01-map.json: /change/@~1Rig: expected an object of the keys to change, "
            "got \"off\"\n"
            "assets/levels/01-map.json: /change/@~1Rig#lfkinds#2: \"@/Rig\" has 1 script of "
            "class \"lfkinds\" in the included level, not 2\n"
            "assets/levels/01-map.json: /change/@~1Rig~1Hand: nothing is at \"@/Rig/Hand\" in the "
            "included level: \"@/Rig\" has no child \"Hand\"\n"
            "assets/levels/01-map.json: /change/@~1Start[3]: nothing is at \"@/Start[3]\" in the "
            "included level: its top objects include no \"Start[3]\"\n"
            "assets/levels/01-map.json: /change/material:green: the included level has no "
            "material \"green\" under \"materials\""},
        IncludeErrorCase{
            "RemovalsAndAdditionsNamingNothing",
            R"({"include": "shared/base.json", "remove": ["@/Moon", "template:gem", "Sun"],
                "add": {"@/Rig#lfkinds": [{"name": "X"}], "@/Rig/Arm/Hand": [{"name": "Y"}]}})",
            "assets/levels/01-map.json: /remove/0: nothing is at \"@/Moon\" in the included "
            "level: its top objects include no \"Moon\"\n"
            "assets/levels/01-map.json: /remove/1: the included level has no template \"gem\" "
            "under \"templates\"\n"
            "assets/levels/01-map.json: /remove/2: expected an object of the included level, like "
            "\"@/Hud/Timer\", or one of its scripts, like \"@/Hud#leveltext\", got \"Sun\"\n"
            "assets/levels/01-map.json: /add/@~1Rig#lfkinds: expected an object of the included "
            "level, like \"@/Hud/Timer\", got \"@/Rig#lfkinds\"\n"
            "assets/levels/01-map.json: /add/@~1Rig~1Arm~1Hand: nothing is at \"@/Rig/Arm/Hand\" "
            "in the included level: \"@/Rig/Arm\" has no child \"Hand\""},
        // Faults in the shared file are shown where they are written, and in which level: faults
        // of form first, then those of scripts and references.
        IncludeErrorCase{
            "FormFaultsOfTheIncludedFile", R"({"include": "shared/broken.json", "name": "map"})",
            "assets/levels/shared/broken.json: /objects/0/light/intensity: expected a number of at "
            "least 0, got -1 (in assets/levels/01-map.json, which includes it)"},
        IncludeErrorCase{
            "FieldFaultsOfTheIncludedFile",
            R"({"include": "shared/broken.json", "change": {"@/Sun": {"light": null}}})",
            "assets/levels/shared/broken.json: /objects/1/scripts/0/fields/speed: expected a "
            "number, got \"fast\" (in assets/levels/01-map.json, which includes it)"},
        // Faults of what the including file writes, wherever it lands in the whole.
        IncludeErrorCase{
            "FormFaultsOfTheChanges",
            R"({"include": "shared/base.json", "remove": ["@/Sun"],
                "add": {"@/Rig": [{"name": "Hand", "active": "yes"}]},
                "environment": {"fog": 3}})",
            "assets/levels/01-map.json: /environment/fog: expected an object, got 3\n"
            "assets/levels/01-map.json: /add/@~1Rig/0/active: expected true or false, got \"yes\""},
        IncludeErrorCase{
            "ReferenceFaultsOfTheChanges",
            R"({"include": "shared/base.json", "remove": ["@/Sun"],
                "change": {"@/Rig/Arm": {"material": "material:none"}},
                "objects": [{"name": "Extra", "scripts": [{"class": "lfkinds", "fields": {"target": "@/Sun"}}]}]})",
            "assets/levels/01-map.json: /change/@~1Rig~1Arm/material: no material \"none\" among "
            "the level's \"materials\"\n"
            "assets/levels/01-map.json: /objects/0/scripts/0/fields/target: nothing is at "
            "\"@/Sun\": the level's top objects include no \"Sun\""}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// The link's own name has the allowed form and lies below the levels folder, so only following it
// shows where it leads.
TEST_F(LevelIncludeTest, ALinkLeadingOutOfTheLevelsFolderIsNotRead) {
    // The target is a level that loads elsewhere in these tests, which leaves its location as the
    // one reason to refuse it.
    const auto outside = assets.write("templates/secret.json", kShared);
    // Nothing has been written below levels/ yet, and a link cannot be made in a folder that does
    // not exist.
    std::filesystem::create_directories(assets.dir() / "levels" / "shared");
    std::filesystem::create_symlink(outside, assets.dir() / "levels" / "shared" / "link.json");
    EXPECT_EQ(load(R"({"include": "shared/link.json"})"),
              "assets/levels/01-map.json: /include: cannot include assets/levels/shared/link.json: "
              "it leads outside assets/levels/");
}

TEST_F(LevelIncludeTest, AChangedIncludedFileIsReadAgainAtTheNextLoad) {
    assets.write("levels/shared/base.json", kShared);
    // Written once and left alone: from here on only the included file changes, so a new result
    // can come only from reading that file again.
    assets.write("levels/01-map.json", R"({"include": "shared/base.json"})");
    // One source serves all three builds, unlike in load(), because the test is about what it does
    // after an earlier load.
    FileLevelSource source(assets.dir());
    platform::Engine engine;
    // Gives the errors, or an empty string once the level is built into the engine.
    const auto build = [&] {
        std::string error;
        auto plan = source.prepare(1, error);
        // Leaves before anything is destroyed, so a level that fails to load keeps the previous
        // objects in the engine.
        if (!plan) return error;
        // The old roots go first; otherwise "/Old" would still be found from the earlier build,
        // whatever the new plan holds.
        for (platform::Object* root : engine.roots()) engine.destroyImmediate(*root);
        plan->build(engine);
        // A std::string and not "", because the lambda's return type is deduced and has to match
        // that of the error above.
        return std::string();
    };
    ASSERT_EQ(build(), "");
    EXPECT_TRUE(engine.find("/Old"));
    // The new text swaps Old for New, so the two lookups after the build tell which version was
    // read.
    assets.write("levels/shared/base.json", R"({"objects": [{"name": "New"}]})");
    ASSERT_EQ(build(), "");
    EXPECT_TRUE(engine.find("/New"));
    EXPECT_FALSE(engine.find("/Old"));
    // The third version has a fault, which shows that a changed file is also checked again, with
    // the error placed in the included file.
    assets.write("levels/shared/base.json", R"({"objects": [{"name": "New", "tag": ""}]})");
    EXPECT_EQ(build(),
              "assets/levels/shared/base.json: /objects/0/tag: expected a tag, got \"\" (in "
              "assets/levels/01-map.json, which includes it)");
}

}  // namespace
}  // namespace levelfile_test
