// The menu language: the first-start choice from the system language, the text groups, the
// language and quality lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "language_groups.h"
#include "menu/language/device_language.h"
#include "menu/language/language_entry.h"
#include "menu/language/language_groups.h"
#include "menu/settings/open_list_button.h"
#include "menu/settings/quality_entry.h"
#include "state/keys.h"
#include "support/fixture.h"

namespace {

using testing_support::wireLanguageGroups;

using platform::Object;
using platform::SystemLanguage;

// Runs the language scripts against the saved prefs and checks what they write, show or reload. A
// test sets the prefs and the device's language, puts a script on a new object and lets frames()
// run it, then reads back the "lang" key or which objects are active. The base class can play a
// first start again and again in one engine; the groups class adds eight objects, one for each
// "lang" value from 0 to 7. The last two tests click list entries and look for the reload in
// levels.loads, which they clear beforehand.
class LanguageTest : public testing_support::Fixture {
protected:
    // The script does its work inside frames(), so its object may go only after that. With the
    // object gone, the next call is a new start over the same prefs.
    void startZeroLanguage() {
        auto& o = make("Texts");
        attach<menu::DeviceLanguage>(o);
        frames();
        engine.destroyImmediate(o);
    }
};

TEST_F(LanguageTest, TheFirstStartTakesTheLanguageFromTheSystemByTheTable) {
    struct Case {
        SystemLanguage system;
        std::optional<int> lang;  // nothing: "lang" is not written
    };
    // Seven languages lead to a write, and English and Unknown share the value 0. The simplified
    // and traditional variants count as languages of their own and do not fall back to the 3 of
    // Chinese.
    const Case cases[] = {
        {SystemLanguage::Russian, 1},
        {SystemLanguage::English, 0},
        {SystemLanguage::German, 2},
        {SystemLanguage::Chinese, 3},
        {SystemLanguage::French, 4},
        {SystemLanguage::Spanish, 5},
        {SystemLanguage::Unknown, 0},
        {SystemLanguage::Japanese, std::nullopt},
        {SystemLanguage::Italian, std::nullopt},
        {SystemLanguage::ChineseSimplified, std::nullopt},
        {SystemLanguage::ChineseTraditional, std::nullopt},
        {SystemLanguage::Polish, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(platform::languageName(c.system)));
        // The case before left this key at 1, and with 1 the start would not look at the system
        // language.
        prefs().setInt(keys::firstlang, 0);
        prefs().setInt(keys::lang, 42);  // stands for "not written by this start"
        device.setSystemLanguage(c.system);
        startZeroLanguage();
        EXPECT_EQ(prefs().getInt(keys::lang, -1), c.lang.value_or(42));
        // The flag is set even when no row matched, so an unlisted language such as Polish is not
        // tried again at the next start.
        EXPECT_EQ(prefs().getInt(keys::firstlang, 0), 1);
    }
}

TEST_F(LanguageTest, TheSystemLanguageIsAskedOnlyOnTheFirstStart) {
    device.setSystemLanguage(SystemLanguage::Russian);
    startZeroLanguage();
    EXPECT_EQ(prefs().getInt(keys::lang, -1), 1);
    prefs().setInt(keys::lang, 7);  // chosen by hand later
    // German would write 2 if the device were asked again. The 7 is a number the table never
    // gives, so finding it afterwards means nothing was written.
    device.setSystemLanguage(SystemLanguage::German);
    startZeroLanguage();
    EXPECT_EQ(prefs().getInt(keys::lang, -1), 7);
}

// A device whose language changes between two questions: the answers come from a list, the last
// one repeating, and every question is counted.
class ChangingDevice final : public platform::Device {
public:
    // The list needs at least one answer, because systemLanguage() falls back to its last element.
    explicit ChangingDevice(std::vector<SystemLanguage> answers) : answers_(std::move(answers)) {}
    void vibrate() override {}
    SystemLanguage systemLanguage() const override {
        // The index is the count before this question, held at the last answer: with two answers,
        // three questions read elements 0, 1 and 1.
        const auto i = std::min(asks_++, answers_.size() - 1);
        return answers_[i];
    }
    std::size_t asks() const { return asks_; }

private:
    std::vector<SystemLanguage> answers_;
    // Mutable because the overridden question is const and still has to count itself.
    mutable std::size_t asks_ = 0;
};

// The device is asked once for every row, so an answer that changes on the way can match a later
// row too; each match writes, and the last one stays.
TEST_F(LanguageTest, TheFirstStartAsksAnewForEveryRowOfTheTable) {
    struct Case {
        std::vector<SystemLanguage> answers;
        std::optional<int> lang;
    };
    // The rows are asked in the order Russian, English, German, Chinese, French, Spanish, Unknown.
    // In the fourth case the second question gets English and writes 0, then the sixth gets
    // Spanish and writes 5, which stays. The French given to the first question meets the Russian
    // row and matches nothing.
    const Case cases[] = {
        {{SystemLanguage::German}, 2},
        {{SystemLanguage::Russian, SystemLanguage::German}, 2},
        {{SystemLanguage::Russian, SystemLanguage::Japanese}, 1},
        {{SystemLanguage::French, SystemLanguage::English, SystemLanguage::Italian,
          SystemLanguage::Italian, SystemLanguage::Italian, SystemLanguage::Spanish},
         5},
        {{SystemLanguage::Japanese, SystemLanguage::Japanese, SystemLanguage::Japanese,
          SystemLanguage::Japanese, SystemLanguage::Japanese, SystemLanguage::Japanese,
          SystemLanguage::Unknown},
         0},
        {{SystemLanguage::Italian}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(platform::languageName(c.answers.front())));
        ChangingDevice changing(c.answers);
        // The services hold a plain pointer to a local of this loop pass, so the fixture's own
        // device is put back before the pass ends.
        engine.services().device = &changing;
        prefs().setInt(keys::firstlang, 0);
        prefs().setInt(keys::lang, 42);  // stands for "not written by this start"
        startZeroLanguage();
        // One question for each of the seven rows, also when an early row has matched: a match
        // does not end the search.
        EXPECT_EQ(changing.asks(), 7u);
        EXPECT_EQ(prefs().getInt(keys::lang, -1), c.lang.value_or(42));
        EXPECT_EQ(prefs().getInt(keys::firstlang, 0), 1);
        engine.services().device = &device;
    }
}

class LanguageGroupsTest : public LanguageTest {
protected:
    std::array<Object*, 8> groups{};  // by "lang" value

    // The order of the names is the "lang" numbering, so names[6], japan, must be the group for 6.
    // Moving a name moves its group to another value.
    LanguageGroupsTest() {
        const char* names[] = {"engl",   "rus",     "germany", "china",
                               "french", "espanol", "japan",   "italian"};
        for (int i = 0; i < 8; ++i) groups[i] = &make(names[i]);
        auto& o = make("Texts");
        attach<menu::LanguageGroups>(
            o, [&](menu::LanguageGroups& s) { wireLanguageGroups(s, groups); });
    }
    // Gives the index of the single active group, -1 when none is active and -2 when there are
    // several. Neither negative can equal a value from 0 to 7, so one comparison also catches a
    // missing or a surplus group.
    int onlyShown() {
        int shown = -1;
        for (int i = 0; i < 8; ++i) {
            if (!groups[i]->activeSelf()) continue;
            if (shown >= 0) return -2;  // more than one
            shown = i;
        }
        return shown;
    }
};

TEST_F(LanguageGroupsTest, KeepsExactlyTheChosenGroupActiveEveryFrame) {
    frames();
    EXPECT_EQ(onlyShown(), 0);  // never written: English
    for (int lang = 0; lang < 8; ++lang) {
        prefs().setInt(keys::lang, lang);
        frames();
        EXPECT_EQ(onlyShown(), lang);
    }
}

TEST_F(LanguageGroupsTest, AValueOutsideTheListLeavesTheGroupsAsTheyAre) {
    // Starting from 4 rather than 0 tells "left alone" apart from a fall back to English. The 8
    // tried below is the first value past the last group.
    prefs().setInt(keys::lang, 4);
    frames();
    for (int lang : {9, -1, 8}) {
        prefs().setInt(keys::lang, lang);
        frames();
        EXPECT_EQ(onlyShown(), 4) << lang;
    }
}

TEST_F(LanguageTest, ChoosingALanguageClosesTheListShowsOkAndReloads) {
    engine.loadLevelNow(0);  // a reload needs a level
    levels.loads.clear();
    auto& list = make("LanguageList");
    auto& ok = make("Ok");
    auto& open = makeButton("Language");
    auto& entry = makeButton("Japanese");
    // The list starts hidden and ok starts shown, so the click on the open button has to change
    // both.
    list.setActive(false);
    attach<menu::OpenListButton>(open, {{"yourButton", open}, {"langg", list}, {"ok", ok}});
    attach<menu::LanguageEntry>(
        entry, {{"yourButton", entry}, {"langnumber", 6}, {"langs", list}, {"ok", ok}});
    frames();
    click(open);
    EXPECT_TRUE(list.activeSelf());
    EXPECT_FALSE(ok.activeSelf());
    click(entry);
    EXPECT_EQ(prefs().getInt(keys::lang, -1), 6);
    EXPECT_FALSE(list.activeSelf());
    EXPECT_TRUE(ok.activeSelf());
    // The reload is carried out in this frame and rebuilds the level, so the list and the ok
    // object are checked before it.
    frames();
    EXPECT_EQ(levels.loads, std::vector<int>{0});
}

TEST_F(LanguageTest, AQualityEntrySetsTheLevelAtOnceAndReloads) {
    engine.loadLevelNow(0);
    levels.loads.clear();
    auto& list = make("QualityList");
    auto& ok = make("Ok");
    auto& entry = makeButton("High");
    ok.setActive(false);
    attach<menu::QualityEntry>(
        entry, {{"yourButton", entry}, {"qualitylevel", 2}, {"ok", ok}, {"grap", list}});
    // No level is -1, so the value also shows whether the callback was called at all.
    int applied = -1;
    device.onQualityChanged([&](int level) { applied = level; });
    frames();
    click(entry);
    EXPECT_EQ(applied, 2);
    EXPECT_EQ(device.qualityLevel(), 2);
    EXPECT_TRUE(ok.activeSelf());
    EXPECT_FALSE(list.activeSelf());
    frames();
    EXPECT_EQ(levels.loads, std::vector<int>{0});
    EXPECT_FALSE(prefs().find("quality"));  // the game keeps no key for it
}

}  // namespace
