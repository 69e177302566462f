// The game's texts: the per-language files, and labels that follow the chosen language.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "language_groups.h"
#include "menu/language/language_groups.h"
#include "menu/language/text_group.h"
#include "menu/language/translated_text.h"
#include "platform/base/log.h"
#include "platform/levelfile/file_level_source.h"
#include "platform/text/text_table.h"
#include "state/keys.h"
#include "support/fixture.h"

namespace {

using testing_support::wireLanguageGroups;

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kAssets = fs::path(DRIFT_SOURCE_DIR) / "assets";
// The position in this list is the number stored under keys::lang: 1 is Russian, 4 French, 6
// Japanese. The groups below are made in the same order, so reordering the list breaks the tests
// that choose a language by number.
const char* const kLanguages[] = {"en", "ru", "de", "zh", "fr", "es", "ja", "it"};

json readJson(const fs::path& file) {
    std::ifstream in(file);
    // The last two arguments make a syntax error throw and let the files contain comments. A file
    // that cannot be opened reads as empty input, which throws too, so it fails the test and does
    // not pass as a language without texts.
    return json::parse(in, nullptr, true, true);
}

// Every language has every text, so no label falls back to English.
TEST(ShippedTextsTest, EveryLanguageHasTheSameKeysAndNoEmptyText) {
    std::set<std::string> english;
    // The English keys come from the raw file and not from the loader, so the loaded English table
    // is itself checked against them in the loop.
    const json englishFile = readJson(kAssets / "text" / "en.json");
    for (const auto& [key, value] : englishFile.items()) english.insert(key);
    // Without this check an empty English file would match equally empty tables.
    ASSERT_FALSE(english.empty());
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        const auto load = platform::text::loadTextTable(kAssets, language);
        ASSERT_TRUE(load.table);
        EXPECT_EQ(load.error, "");
        std::set<std::string> keysHere;
        for (const auto& [key, text] : load.table->all()) {
            keysHere.insert(key);
            EXPECT_FALSE(text.empty()) << key;
        }
        // Comparing whole sets catches a key that a language lacks as well as one that English
        // does not have.
        EXPECT_EQ(keysHere, english);
    }
}

// The text keys and language groups a level's scripts ask for, as the level loads (with what it
// includes).
void collectTextUses(const platform::levelfile::CompiledTree& tree, std::set<std::string>& keys,
                     std::set<std::string>& languages) {
    // The fields are stored in one flat list, one entry for each script in object order. The index
    // therefore has to advance for every script, whatever its class: if the first object has two
    // scripts, the second object's first script reads entry 2.
    std::size_t script = 0;
    for (const auto& object : tree.tree->objects)
        for (const auto& s : object.scripts)
            for (const auto& field : tree.fields[script++]) {
                // Null when the field holds something other than a string; such fields are passed
                // over.
                const auto* text = std::get_if<std::string>(&field.value);
                if (text && s.className == "langtext" && field.name == "key") keys.insert(*text);
                if (text && s.className == "textgroup" && field.name == "language")
                    languages.insert(*text);
            }
}

TEST(ShippedTextsTest, EveryTextALevelAsksForExists) {
    const auto english = platform::text::loadTextTable(kAssets, "en");
    ASSERT_TRUE(english.table);
    platform::levelfile::FileLevelSource source(kAssets);
    // With no levels the loop below would check nothing and still pass.
    ASSERT_GT(source.levelCount(), 0);
    for (int index = 0; index < source.levelCount(); ++index) {
        SCOPED_TRACE("level " + std::to_string(index));
        std::string error;
        const auto level = source.compiledLevel(index, error);
        ASSERT_TRUE(level) << error;
        std::set<std::string> keys, languages;
        // Collected into sets, so a key used by many labels is looked up and reported once for the
        // level.
        collectTextUses(level->objects, keys, languages);
        for (const auto& key : keys) EXPECT_TRUE(english.table->find(key)) << key;
        for (const auto& language : languages)
            EXPECT_TRUE(platform::text::loadTextTable(kAssets, language).table) << language;
        // A level without translated labels needs no groups; one with labels needs all eight, or
        // choosing a missing language would leave its labels without a source.
        if (!keys.empty()) {
            EXPECT_EQ(languages.size(), 8u) << "a level with texts has all eight groups";
        }
    }
}

// A level's texts: the eight groups under a language script, and labels that show them.
class LangTextTest : public testing_support::Fixture {
protected:
    std::array<platform::Object*, 8> groups{};

    // The groups are made and given their language before the language script is wired to them,
    // and each test adds its labels after that.
    LangTextTest() {
        engine.services().assets = kAssets;
        auto& texts = make("Texts");
        for (int i = 0; i < 8; ++i) {
            groups[i] = &make(kLanguages[i], &texts);
            attach<menu::TextGroup>(*groups[i], [&](auto& s) { s.language = kLanguages[i]; });
        }
        attach<menu::LanguageGroups>(
            texts, [&](menu::LanguageGroups& s) { wireLanguageGroups(s, groups); });
    }
    // levelText is what the label holds from the start, and what it keeps when no translation is
    // found.
    platform::Object& textLabel(const std::string& key, const std::string& levelText) {
        auto& o = makeLabel("Caption", levelText);
        attach<menu::TranslatedText>(o, [&](auto& s) { s.key = key; });
        return o;
    }
    static std::string textOf(platform::Object& o) { return o.ui()->as<platform::Label>()->text; }
};

TEST_F(LangTextTest, ALabelShowsTheChosenLanguageAndFollowsAChange) {
    auto& label = textLabel("menu.play", "Play");
    auto& button = makeButton("PlayButton");
    // The same script serves a button, where the translation goes into the button's label and not
    // into a Label's text.
    attach<menu::TranslatedText>(button, [](auto& s) { s.key = "menu.shop"; });
    prefs().setInt(keys::lang, 1);
    frames();
    EXPECT_EQ(textOf(label), "Играть");
    EXPECT_EQ(buttonOf(button).label, "Магазин");
    prefs().setInt(keys::lang, 6);
    frames(2);  // the same or the next frame
    EXPECT_EQ(textOf(label), "プレイ");
    EXPECT_EQ(buttonOf(button).label, "ショップ");
}

// A panel opened after a change of language shows the new language from its first frame.
TEST_F(LangTextTest, HiddenLabelsAreFilledWhenTheLanguageChanges) {
    auto& panel = make("Panel");
    auto& label = textLabel("settings.sound_off", "Sound off");
    // The label goes under the panel and the panel is hidden before the first frame, so the label
    // is never active during a frame here. Its text has to be filled in from outside.
    label.setParent(&panel);
    panel.setActive(false);
    frames();
    prefs().setInt(keys::lang, 4);
    frames(2);
    EXPECT_EQ(textOf(label), "Son coupé");
    prefs().setInt(keys::lang, 0);
    frames(2);
    EXPECT_EQ(textOf(label), "Sound off");
    prefs().setInt(keys::lang, 4);  // a group shown before is shown again
    frames(2);
    EXPECT_EQ(textOf(label), "Son coupé");
}

TEST_F(LangTextTest, AnUnknownKeyKeepsTheLevelsTextAndSaysSo) {
    platform::Log::clear();
    auto& label = textLabel("menu.nothing", "Level text");
    prefs().setInt(keys::lang, 2);
    frames(3);
    EXPECT_EQ(textOf(label), "Level text");
    // Language 2 is German, so the line names "de" along with the missing key.
    EXPECT_TRUE(platform::Log::contains("no de text for \"menu.nothing\""));
}

TEST_F(LangTextTest, WithoutALanguageScriptTheLabelStaysAsItIs) {
    // Removes the language script that the constructor made before the label exists, so nothing
    // hands the label a translation.
    engine.destroyImmediate(*engine.find("/Texts"));
    auto& label = textLabel("menu.play", "Play");
    prefs().setInt(keys::lang, 1);
    frames(2);
    EXPECT_EQ(textOf(label), "Play");
}

}  // namespace
