/*
 * Checks how the device layer finds the user's language, vibrates and keeps the quality level.
 * Locale strings are mapped through a table first, then through the environment variables in their
 * order of precedence. The headless device replaces the machine's state with values a test can set
 * and read. The quality test goes through a real settings folder and loads it a second time to
 * prove that the level was stored.
 */
#include "platform/services/device.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/base/log.h"
#include "platform/services/settings.h"

namespace platform {
namespace {

TEST(LanguageFromLocaleTest, MapsLocalesToLanguages) {
    struct Case {
        const char* locale;
        SystemLanguage expected;
    };
    // Case, encoding and modifier do not matter: RU_ru and de_DE@euro are recognised. For Chinese,
    // the region or script picks the variant, and zh alone stays general. The language part must
    // match as a whole, so english is not taken for en, and _RU, with no language before the
    // underscore, is unknown.
    const Case cases[] = {
        {"ru_RU.UTF-8", SystemLanguage::Russian},
        {"en_US.UTF-8", SystemLanguage::English},
        {"en_GB", SystemLanguage::English},
        {"de_DE@euro", SystemLanguage::German},
        {"fr_CA.UTF-8", SystemLanguage::French},
        {"es_MX", SystemLanguage::Spanish},
        {"ja_JP.eucJP", SystemLanguage::Japanese},
        {"it_IT.UTF-8", SystemLanguage::Italian},
        {"zh", SystemLanguage::Chinese},
        {"zh.UTF-8", SystemLanguage::Chinese},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh-Hans-CN", SystemLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh-Hant", SystemLanguage::ChineseTraditional},
        {"RU_ru", SystemLanguage::Russian},
        {"pt_BR.UTF-8", SystemLanguage::Portuguese},
        {"C", SystemLanguage::Unknown},
        {"C.UTF-8", SystemLanguage::Unknown},
        {"POSIX", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
        {"xx_YY", SystemLanguage::Unknown},
        {"_RU", SystemLanguage::Unknown},
        {"english", SystemLanguage::Unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(languageFromLocale(c.locale), c.expected)
            << c.locale << " gave " << languageName(languageFromLocale(c.locale));
}

// Sets the locale variables for one test and puts them back afterwards.
class LocaleEnvironment : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* v : kVariables) {
            const char* value = getenv(v);
            // Copies the text, because the pointer from getenv may not survive the unsetenv that
            // follows. nullopt keeps a variable that was not set apart from one set to an empty
            // string.
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(v);
        }
    }
    // Runs after a failed test too, so the changed variables do not leak into later tests.
    void TearDown() override {
        for (std::size_t i = 0; i < std::size(kVariables); ++i) {
            if (saved_[i])
                setenv(kVariables[i], saved_[i]->c_str(), 1);
            else
                unsetenv(kVariables[i]);
        }
    }
    static constexpr const char* kVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

private:
    // Parallel to kVariables: entry i holds the old value of variable i.
    std::vector<std::optional<std::string>> saved_;
};

// Each step sets a stronger variable while the weaker ones stay set, so a changed answer proves
// precedence. The first check relies on SetUp having cleared all three.
TEST_F(LocaleEnvironment, LcAllThenLcMessagesThenLangDecide) {
    EXPECT_EQ(languageFromEnvironment(), SystemLanguage::Unknown);
    setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(languageFromEnvironment(), SystemLanguage::German);
    setenv("LC_MESSAGES", "fr_FR.UTF-8", 1);
    EXPECT_EQ(languageFromEnvironment(), SystemLanguage::French);
    setenv("LC_ALL", "", 1);  // empty counts as not set
    EXPECT_EQ(languageFromEnvironment(), SystemLanguage::French);
    setenv("LC_ALL", "ru_RU.UTF-8", 1);
    // Asks through SystemDevice to show that it reads the same environment.
    EXPECT_EQ(SystemDevice().systemLanguage(), SystemLanguage::Russian);
}

TEST(HeadlessDeviceTest, LanguageIsSetByTheTestNotTheMachine) {
    HeadlessDevice device;
    EXPECT_EQ(device.systemLanguage(), SystemLanguage::English);
    device.setSystemLanguage(SystemLanguage::Japanese);
    EXPECT_EQ(device.systemLanguage(), SystemLanguage::Japanese);
}

TEST(HeadlessDeviceTest, VibrateWritesALogLine) {
    // The log is shared by the whole process, so lines from earlier tests must go first.
    Log::clear();
    HeadlessDevice device;
    device.vibrate();
    EXPECT_EQ(device.vibrations(), 1);
    ASSERT_FALSE(Log::lines().empty());
    EXPECT_EQ(Log::lines().back(), "[device] vibrate");
}

TEST(DeviceQualityTest, LevelsAreKeptInTheSettingsFileAndAnnounced) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto saveDir =
        fs::temp_directory_path() / ("drift-device-quality-" + std::to_string(getpid()));
    // Leftovers from an earlier run with the same id would replace the expected starting level.
    fs::remove_all(saveDir);
    const auto defaults = fs::path(DRIFT_SOURCE_DIR) / "assets" / "settings.json";
    {
        // The settings and device end with this block, so the reload below has to take the level
        // from disk.
        auto settings = Settings::load(defaults, saveDir);
        HeadlessDevice device(&settings);
        EXPECT_EQ(device.qualityLevel(), 1);
        std::vector<int> announced;
        device.onQualityChanged([&](int level) { announced.push_back(level); });
        device.setQualityLevel(2);
        // A refused level must neither change the stored value nor call the listener, hence the
        // single entry in announced.
        device.setQualityLevel(7);  // refused
        EXPECT_EQ(device.qualityLevel(), 2);
        EXPECT_EQ(announced, std::vector<int>{2});
        EXPECT_TRUE(Log::contains("quality level 7 refused"));
    }
    auto reloaded = Settings::load(defaults, saveDir);
    EXPECT_EQ(HeadlessDevice(&reloaded).qualityLevel(), 2);
    // Level 2 and the name High are the same setting seen through two interfaces.
    EXPECT_EQ(reloaded.quality(), "High");
    fs::remove_all(saveDir);
}

}  // namespace
}  // namespace platform
