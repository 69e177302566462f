// A language's texts: read with the level files' JSON rules, each problem named by file and place.
#include "platform/text/text_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The source folder comes from the build, so the tests do not depend on the directory they are run
// from.
const fs::path kAssets = fs::path(DRIFT_SOURCE_DIR) / "assets";

TEST(TextTableTest, ReadsTextsAndCommentsAndNamesEveryEntryThatIsNotText) {
    // The file name is only put in front of each error; the text itself is passed in and no file
    // is read.
    const auto load = platform::text::parseTextTable(R"({
        // a comment is fine
        "menu.play": "Play", "menu.count": 3, "menu.shop": "Shop", "hud/time": null})",
                                                     "xx.json");
    ASSERT_TRUE(load.table);
    // The number and the null are left out, but they do not cost the good entries: there is a
    // table and an error text at once.
    EXPECT_EQ(load.table->size(), 2u);
    EXPECT_EQ(*load.table->find("menu.play"), "Play");
    EXPECT_EQ(*load.table->find("menu.shop"), "Shop");
    EXPECT_EQ(load.table->find("menu.count"), nullptr);
    // Places are JSON Pointers, where a slash inside a key is written ~1, so "hud/time" becomes
    // /hud~1time. It is reported first although it stands last in the text.
    EXPECT_EQ(load.error,
              "xx.json: /hud~1time: expected a string, got null\n"
              "xx.json: /menu.count: expected a string, got 3");
}

TEST(TextTableTest, AFileThatIsNoTableGivesOnlyAnErrorNamingFileAndPlace) {
    struct Case {
        std::string text;
        std::string error;  // its start
    };
    // The outer object is level 1 and the array at /b level 2, so each "/0" goes one deeper. The
    // loop adds 63 of them, which reaches level 65, the first one past the limit. The text itself
    // nests 70 arrays, more than enough to get there.
    std::string deepest = "xx.json: /b";
    for (int i = 1; i < 64; ++i) deepest += "/0";
    const Case cases[] = {
        {"[\"Play\"]", "xx.json: /: expected an object of key -> text, got an array"},
        {"\"text\"", "xx.json: /: expected an object of key -> text, got \"text\""},
        {"{\"a\": ", "xx.json: /: not valid JSON: parse error at line 1, column 7"},
        {"", "xx.json: /: not valid JSON: parse error at line 1, column 1"},
        {"{\"a\": \"x\",\n \"b\": \"y\", \"a\": \"z\"}",
         "xx.json: /a: the key \"a\" appears twice in one object"},
        {R"({"a": "x", "b": )" + std::string(70, '[') + std::string(70, ']') + "}",
         deepest + ": nested deeper than 64 levels"},
    };
    // The parser's own wording may follow, so only the start of each message is compared. In the
    // cut-off case the column is 7, one past its six characters.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto load = platform::text::parseTextTable(c.text, "xx.json");
        // Unlike a single entry of the wrong type, these faults leave no table at all.
        EXPECT_FALSE(load.table);
        EXPECT_EQ(load.error.substr(0, c.error.size()), c.error) << load.error;
    }
}

TEST(TextTableTest, ALanguageNameCannotLeaveTheTextFolder) {
    // Besides path parts and capitals, length counts: one letter is too short and eleven are too
    // long.
    struct Case {
        const char* name;
        bool ok;
    };
    for (const Case c : {Case{"en", true}, Case{"pt-br", true}, Case{"zh_hant", true},
                         Case{"e", false}, Case{"../en", false}, Case{"en/x", false},
                         Case{"EN", false}, Case{"", false}, Case{"toolonglang", false}}) {
        EXPECT_EQ(platform::text::isLanguageName(c.name), c.ok) << c.name;
        if (!c.ok) {
            // The loader has to refuse the name too, since it builds a file path from it.
            EXPECT_FALSE(platform::text::loadTextTable(kAssets, c.name).table) << c.name;
        }
    }
}

class TextFolder : public ::testing::Test {
protected:
    fs::path root =
        fs::temp_directory_path() /
        ("drift-texts-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The members are set before this body runs, so root already holds its path.
    TextFolder() { fs::create_directories(root / "text"); }
    ~TextFolder() override { fs::remove_all(root); }
    // The temporary stream closes at the end of the statement, so a load that follows sees the
    // whole text.
    void write(const std::string& language, const std::string& text) {
        std::ofstream(root / "text" / (language + ".json"), std::ios::trunc) << text;
    }
};

TEST_F(TextFolder, AChangedFileIsReadAgainAndAMissingOrHugeOneIsRefused) {
    write("en", R"({"a": "one"})");
    EXPECT_EQ(*platform::text::loadTextTable(root, "en").table->find("a"), "one");
    write("en", R"({"a": "two!"})");  // another size, so the change shows whatever the clock
    EXPECT_EQ(*platform::text::loadTextTable(root, "en").table->find("a"), "two!");
    EXPECT_FALSE(platform::text::loadTextTable(root, "fr").table);
    // The braces, key and quotes add 9 bytes to the largest allowed size. The JSON is well formed,
    // so size is the only reason to refuse it.
    write("de", "{\"a\": \"" + std::string(platform::text::kMaxTextFileBytes, 'x') + "\"}");
    const auto huge = platform::text::loadTextTable(root, "de");
    EXPECT_FALSE(huge.table);
    EXPECT_NE(huge.error.find("larger than"), std::string::npos);
}

}  // namespace
