// Levels and templates found in the asset folder, overrides, and reuse of what was read.
#include <gtest/gtest.h>

#include "level_test_support.h"
#include "platform/base/log.h"
#include "platform/core/template.h"

namespace levelfile_test {
namespace {

using platform::Object;
using platform::levelfile::FileLevelSource;

// Writes JSON files into a temporary asset folder, reads them through a FileLevelSource and builds
// the result into one engine. Both steps go through build(): prepare() reads and checks a level,
// and its plan then creates the objects. Expected errors are mostly compared as whole strings, so
// the file path, the JSON pointer and the wording are all pinned by these tests. Where a test
// rewrites a file, it keeps the same source, because what that source does with earlier reads is
// the thing being tested.
class FileLevelSourceTest : public ::testing::Test {
protected:
    TempAssets assets;
    platform::Engine engine;

    // Builds level `index` of `source` into a cleared engine; the error when it cannot.
    std::string build(FileLevelSource& source, int index) {
        std::string error;
        auto plan = source.prepare(index, error);
        if (!plan) return error;
        // The old roots go only once a plan exists, so a level that fails to prepare leaves the
        // engine's objects as they were.
        for (Object* root : engine.roots()) engine.destroyImmediate(*root);
        plan->build(engine);
        return "";
    }
    platform::TemplateRef spawnerBlock() {
        Object* spawner = engine.find("/Spawner");
        // Null can mean no Spawner, no lfkinds on it or an unset field, so a test that must tell
        // success from failure asserts the result before using it.
        return spawner && spawner->script<lfkinds>() ? spawner->script<lfkinds>()->block : nullptr;
    }
};

TEST_F(FileLevelSourceTest, LevelsAreNumberedByTheirFileNamesAndGapsFailClearly) {
    assets.write("levels/00-menu.json", R"({"objects": [{"name": "Menu"}]})");
    assets.write("levels/02-shop.json", R"({"objects": [{"name": "Shop"}]})");
    // A single digit does not fit NN, so this file is skipped with a log line. Had it counted as
    // level 3, levelCount() would be 4.
    assets.write("levels/3-typo.json", R"({"objects": []})");
    assets.write("levels/notes.txt", "not a level");
    platform::Log::clear();
    FileLevelSource source(assets.dir());
    // The count is the highest index plus one, gaps included: files 00 and 02 give 3.
    EXPECT_EQ(source.levelCount(), 3);
    EXPECT_TRUE(platform::Log::contains(
        "ignoring assets/levels/3-typo.json: level files are named NN-name.json"));
    EXPECT_EQ(build(source, 2), "");
    EXPECT_TRUE(engine.find("/Shop"));
    // Index 1 lies below the count but has no file, so the message can spell out the prefix "01".
    // For -1 there is no two-digit form and the message keeps "NN".
    EXPECT_EQ(build(source, 1),
              "there is no file for level 1: expected assets/levels/01-name.json");
    EXPECT_EQ(build(source, -1),
              "there is no file for level -1: expected assets/levels/NN-name.json");
}

TEST_F(FileLevelSourceTest, TwoFilesForOneLevelAreRefused) {
    assets.write("levels/01-run.json", R"({"objects": []})");
    assets.write("levels/01-old.json", R"({"objects": []})");
    FileLevelSource source(assets.dir());
    // Neither file wins. The message lists 01-old before 01-run although 01-run was written first,
    // so its order does not follow creation.
    EXPECT_EQ(
        build(source, 1),
        "level 1 has more than one file: assets/levels/01-old.json assets/levels/01-run.json");
}

TEST_F(FileLevelSourceTest, AnOverrideStandsInForItsIndexOnly) {
    assets.write("levels/00-menu.json", R"({"objects": [{"name": "Menu"}]})");
    assets.write("levels/01-run.json", R"({"objects": [{"name": "Run"}]})");
    const auto test =
        assets.write("../scenarios/test-level.json", R"({"objects": [{"name": "Test"}]})");
    FileLevelSource source(assets.dir());
    source.overrideLevel(1, test);
    // Index 5 lies past the last file, 01, so the override itself raises the count to 5 + 1 = 6
    // and leaves 2 to 4 as gaps.
    source.overrideLevel(5, test);
    EXPECT_EQ(source.levelCount(), 6);
    EXPECT_EQ(build(source, 1), "");
    EXPECT_TRUE(engine.find("/Test"));
    EXPECT_EQ(build(source, 0), "");
    EXPECT_TRUE(engine.find("/Menu"));
    // The file is rewritten after level 1 was built from it, and building level 5 must report the
    // new content.
    assets.write("../scenarios/test-level.json", R"({"objects": [{"name": "Test", "scale": 0}]})");
    // Files outside the asset folder are named by their path as given.
    EXPECT_EQ(build(source, 5),
              test.generic_string() + ": /objects/0/scale: expected [x, y, z], got 0");
}

TEST_F(FileLevelSourceTest, TemplateFilesAreFoundByNameAndNamedAfterTheFile) {
    // The template has no "name", so its copies take the file's stem, "block". It also refers to
    // coin, which refers back to block.
    assets.write("templates/block.json", R"({"tag": "floor",
        "scripts": [{"class": "lfkinds", "fields": {"target": "@./Top", "block": "template:coin"}}],
        "children": [{"name": "Top"}]})");
    assets.write(
        "templates/coin.json",
        R"({"name": "Coin", "scripts": [{"class": "lfkinds", "fields": {"block": "template:block"}}]})");
    assets.write(
        "levels/00-run.json",
        R"({"objects": [{"name": "Spawner", "scripts": [{"class": "lfkinds", "fields": {"block": "template:block"}}]}]})");
    FileLevelSource source(assets.dir());
    ASSERT_EQ(build(source, 0), "");
    const auto block = spawnerBlock();
    ASSERT_TRUE(block);
    const auto copy = engine.instantiate(*block, {}, {});
    EXPECT_EQ(copy->name(), "block");
    auto* k = copy->script<lfkinds>();
    ASSERT_TRUE(k && k->block);
    // "@./Top" is resolved inside the copy, so the target is this copy's own child.
    EXPECT_EQ(k->target.get(), copy->findChild("Top"));
    // Templates that copy each other are fine: a copy of the coin copies the block again.
    const auto coin = engine.instantiate(*k->block, {}, {});
    EXPECT_EQ(coin->script<lfkinds>()->block, block);
}

TEST_F(FileLevelSourceTest, ErrorsInsideATemplateFileNameThatFile) {
    // Runner does exist in the level below, so the error comes from the rule against level paths
    // in template files, not from a failed lookup.
    assets.write("templates/block.json",
                 R"({"scripts": [{"class": "lfkinds", "fields": {"target": "@/Runner"}}]})");
    assets.write("templates/broken.json", R"({"name": "x",})");
    // "inlineonly" is defined inside the level, where a template file cannot reach it: names used
    // in template files are looked up among files only.
    assets.write(
        "templates/wrapper.json",
        R"({"scripts": [{"class": "lfkinds", "fields": {"block": "template:inlineonly"}}]})");
    assets.write("levels/00-run.json",
                 R"({"templates": {"inlineonly": {}}, "objects": [{"name": "Runner", "scripts": [
        {"class": "lfkinds", "fields": {"blocks": ["template:block", "template:broken", "template:wrapper"]}}]}]})");
    FileLevelSource source(assets.dir());
    // One build reports all three broken templates, joined by newlines. The parse error of
    // broken.json comes first although the level lists block before it.
    EXPECT_EQ(
        build(source, 0),
        "assets/templates/broken.json: /: not valid JSON: parse error at line 1, column 14: "
        "syntax error while parsing object key - unexpected '}'; expected string literal\n"
        "assets/templates/block.json: /scripts/0/fields/target: a template file names only its own "
        "objects: \"@./Child\", or \"@.\" for its root\n"
        "assets/templates/wrapper.json: /scripts/0/fields/block: no template \"inlineonly\": there "
        "is no file assets/templates/inlineonly.json");
}

TEST_F(FileLevelSourceTest, ChangedFilesAreReadAgainAndUnchangedOnesReused) {
    const auto level = assets.write("levels/00-run.json", R"({"objects": [{"name": "Spawner",
        "scripts": [{"class": "lfkinds", "fields": {"block": "template:block"}}]}]})");
    assets.write("templates/block.json", R"({"name": "Old"})");
    FileLevelSource source(assets.dir());
    ASSERT_EQ(build(source, 0), "");
    EXPECT_EQ(engine.instantiate(*spawnerBlock(), {}, {})->name(), "Old");

    // Only the template changes here, and "New" is as long as "Old", so neither the level file nor
    // the template's size gives the change away.
    assets.write("templates/block.json", R"({"name": "New"})");
    ASSERT_EQ(build(source, 0), "");
    EXPECT_EQ(engine.instantiate(*spawnerBlock(), {}, {})->name(), "New");

    assets.write(
        "levels/00-run.json",
        R"({"objects": [{"name": "Spawner", "scripts": [{"class": "lfkinds"}]}, {"name": "Extra"}]})");
    ASSERT_EQ(build(source, 0), "");
    EXPECT_TRUE(engine.find("/Extra"));

    assets.write("levels/00-run.json", R"({"objects": [{"name": "Spawner", "active": "yes"}]})");
    EXPECT_EQ(build(source, 0),
              "assets/levels/00-run.json: /objects/0/active: expected true or false, got \"yes\"");
    std::filesystem::remove(level);
    // rfind with position 0 can match only at the start, so this tests the prefix and leaves the
    // rest of the message open.
    EXPECT_EQ(build(source, 0).rfind("assets/levels/00-run.json: /: the file cannot be read", 0),
              0u);
}

TEST_F(FileLevelSourceTest, AFileOverTheSizeCapIsRefused) {
    // 17 << 20 bytes is 17 MiB, one above the cap. Blanks alone are not valid JSON either, so
    // getting the size message shows that the size is checked before parsing.
    assets.write("levels/00-huge.json", std::string(17u << 20, ' '));
    FileLevelSource source(assets.dir());
    EXPECT_EQ(build(source, 0), "assets/levels/00-huge.json: /: the file is larger than 16 MiB");
}

}  // namespace
}  // namespace levelfile_test
