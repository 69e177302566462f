/*
 * Checks how settings are put together from two files, the shipped defaults and the player's own
 * file in the save folder, and how changes are written back. The fixture gives each test a fresh
 * folder with a small defaults file and no player file. Tests write a player file, load, and
 * compare values and log lines; after a setter they load again, so that the second object shows
 * what reached the disk. The log is shared by the whole process, so it is cleared before a test or
 * case that searches it.
 */
#include "platform/services/settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/base/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened comes back as empty text, not as an error, so a search that expects
// to find nothing also succeeds on a missing file.
std::string readText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeText(const fs::path& path, const std::string& text) {
    // The temporary stream is closed at the end of this statement, so the text is on disk before a
    // following load() reads it. Earlier content is replaced; the parent folder must already
    // exist.
    std::ofstream(path) << text;
}

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::clear();
        // The process id and the test name keep tests that run at the same time in separate
        // folders. Leftovers under the same name are removed before the folders are created.
        root = fs::temp_directory_path() /
               ("drift-settings-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "save");
        defaults = root / "defaults.json";
        // The defaults contain a // comment on purpose: the tests that expect these values also
        // depend on the loader accepting comments.
        writeText(defaults, R"({ // shipped
            "gameId": "3712094", "testMode": true, "quality": "Medium" })");
        userFile = root / "save" / "settings.json";
    }
    void TearDown() override { fs::remove_all(root); }
    Settings load() { return Settings::load(defaults, root / "save"); }

    fs::path root, defaults, userFile;
};

TEST_F(SettingsTest, TheShippedFileHoldsTheDefaults) {
    const auto s =
        Settings::load(fs::path(DRIFT_SOURCE_DIR) / "assets" / "settings.json", root / "save");
    EXPECT_EQ(s.gameId(), "3712094");
    EXPECT_TRUE(s.testMode());
    EXPECT_EQ(s.quality(), "Medium");
    EXPECT_EQ(s.qualityLevel(), 1);
    // A build without the file draws the world at the same sizes.
    EXPECT_EQ(s.resolutionScales(), kDefaultResolutionScales);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Log::lines().empty()) << Log::lines().front();
}

TEST_F(SettingsTest, EachQualitysWorldSizeIsReadOnItsOwnAndABadOneKeepsItsSize) {
    // Low gives no "atLeast" and gets 0. High's scale of 2 is out of range, so that entry keeps
    // its built-in size while its neighbours are still read.
    writeText(defaults, R"({"gameId": "3712094", "resolution": {
        "Low": {"scale": 0.3},
        "Medium": {"scale": 0.7, "atLeast": 600},
        "High": {"scale": 2, "atLeast": 540},
        "Ultra": {"scale": 0.5}}})");
    const auto s = load();
    const auto& scales = s.resolutionScales();
    EXPECT_EQ(scales[0], (ResolutionScale{0.3f, 0}));
    EXPECT_EQ(scales[1], (ResolutionScale{0.7f, 600}));
    EXPECT_EQ(scales[2], kDefaultResolutionScales[2]);
    EXPECT_TRUE(Log::contains("\"High\" needs a \"scale\" from 0.1 to 1"));
    EXPECT_TRUE(Log::contains("\"Ultra\" is not one of Low, Medium, High"));

    // Text instead of an object, a negative minimum, a fractional minimum and a bare number are
    // each refused. Medium then keeps the shipped 0.7 and 600, not the built-in size, because the
    // player's file is applied on top of the shipped one.
    for (const char* bad :
         {R"("big")", R"({"Medium": {"scale": 0.5, "atLeast": -1}})",
          R"({"Medium": {"scale": 0.5, "atLeast": 1.5}})", R"({"Medium": 0.5})"}) {
        Log::clear();
        writeText(userFile, std::string(R"({"resolution": )") + bad + "}");
        EXPECT_EQ(load().resolutionScales()[1], (ResolutionScale{0.7f, 600})) << bad;
        EXPECT_TRUE(Log::contains(userFile.string())) << bad;
    }
}

TEST_F(SettingsTest, APlayersOwnWorldSizesOverrideTheShippedOnesAndSurviveAWrite) {
    writeText(userFile, R"({"resolution": {"Medium": {"scale": 0.8, "atLeast": 0}}})");
    auto s = load();
    EXPECT_EQ(s.resolutionScales()[1], (ResolutionScale{0.8f, 0}));
    EXPECT_EQ(s.resolutionScales()[0], kDefaultResolutionScales[0]);
    // Changing the quality rewrites the player's file, so the next load shows whether the sizes in
    // it were carried over.
    ASSERT_TRUE(s.setQuality("High"));
    EXPECT_EQ(load().resolutionScales()[1], (ResolutionScale{0.8f, 0}));
    // Sizes that only the shipped file gives are not copied into the player's.
    fs::remove(userFile);
    ASSERT_TRUE(load().setQuality("Low"));
    EXPECT_EQ(readText(userFile).find("resolution"), std::string::npos) << readText(userFile);
}

TEST_F(SettingsTest, ThePlayersFileOverridesKeyByKey) {
    writeText(userFile, R"({"quality": "High", "testMode": false})");
    const auto s = load();
    EXPECT_EQ(s.gameId(), "3712094");
    EXPECT_FALSE(s.testMode());
    EXPECT_EQ(s.quality(), "High");
    EXPECT_EQ(s.qualityLevel(), 2);
}

TEST_F(SettingsTest, BadKeysFallBackToTheDefaultsAndAreNamedInTheLog) {
    struct Case {
        const char* file;
        const char* logged;
    };
    const Case cases[] = {
        {R"({"gameId": 3712095})", "\"gameId\" must be seven digits written as text"},
        {R"({"gameId": "12345"})", "\"gameId\" must be seven digits"},
        {R"({"testMode": "yes"})", "\"testMode\" must be true or false"},
        {R"({"quality": "Ultra"})", "\"quality\" must be one of Low, Medium, High"},
    };
    for (const auto& c : cases) {
        // Without this, a message from an earlier case could satisfy the checks below.
        Log::clear();
        writeText(userFile, c.file);
        const auto s = load();
        EXPECT_EQ(s.gameId(), "3712094") << c.file;
        EXPECT_TRUE(s.testMode()) << c.file;
        EXPECT_EQ(s.quality(), "Medium") << c.file;
        EXPECT_TRUE(Log::contains(c.logged)) << c.file;
        EXPECT_TRUE(Log::contains(userFile.string())) << "the line names the file";
    }
}

TEST_F(SettingsTest, AMalformedFileIsLoggedAndLeftAloneUntilASettingChanges) {
    const std::string broken = R"({"quality": "High", )";
    writeText(userFile, broken);
    auto s = load();
    // The readable part of the broken file says High, but nothing is taken from a file that does
    // not parse as a whole.
    EXPECT_EQ(s.quality(), "Medium");
    EXPECT_TRUE(Log::contains(userFile.string() + ": not valid JSON"));
    EXPECT_EQ(readText(userFile), broken);

    // Setting the current value succeeds without writing, which protects a file the player may
    // still want to repair. The first real change, below, replaces it.
    EXPECT_TRUE(s.setQuality("Medium"));  // no change: still nothing written
    EXPECT_EQ(readText(userFile), broken);

    EXPECT_TRUE(s.setQuality("Low"));
    EXPECT_EQ(load().quality(), "Low");
    EXPECT_FALSE(fs::exists(userFile.string() + ".tmp"));
}

TEST_F(SettingsTest, AChangeIsWrittenAndReadBackWithUnknownKeysKept) {
    writeText(userFile, R"({"futureKey": [1, 2], "quality": "High"})");
    auto s = load();
    EXPECT_TRUE(s.setTestMode(false));
    EXPECT_TRUE(s.setGameId("1234567"));
    const auto again = load();
    EXPECT_FALSE(again.testMode());
    EXPECT_EQ(again.gameId(), "1234567");
    // Neither setter touched the quality, so High must come through the rewrite along with the key
    // the program does not know.
    EXPECT_EQ(again.quality(), "High");
    EXPECT_NE(readText(userFile).find("futureKey"), std::string::npos);
}

TEST_F(SettingsTest, RefusedValuesChangeNothing) {
    auto s = load();
    EXPECT_FALSE(s.setGameId("12345678"));
    EXPECT_FALSE(s.setQuality("Ultra"));
    EXPECT_FALSE(s.setQualityLevel(3));
    EXPECT_FALSE(s.setQualityLevel(-1));
    EXPECT_EQ(s.gameId(), "3712094");
    EXPECT_EQ(s.quality(), "Medium");
    // A refused value must not even create the player's file, which did not exist before.
    EXPECT_FALSE(fs::exists(userFile));
    EXPECT_TRUE(Log::contains("quality level 3 refused"));
}

TEST_F(SettingsTest, AMissingSaveFolderIsCreatedOnTheFirstChange) {
    auto s = Settings::load(defaults, root / "new" / "folder");
    EXPECT_TRUE(s.setQualityLevel(0));
    EXPECT_EQ(Settings::load(defaults, root / "new" / "folder").quality(), "Low");
}

TEST_F(SettingsTest, AFolderWhereTheFileShouldBeIsNamedAsTheCause) {
    fs::create_directories(userFile);  // a folder where the file should go: rename must fail
    auto s = Settings::load(defaults, root / "save");
    EXPECT_TRUE(Log::contains(userFile.string() + ": a folder, not a file; defaults are used"));
    EXPECT_FALSE(s.setQuality("High"));
    EXPECT_TRUE(Log::contains("settings not saved: cannot replace " + userFile.string() +
                              ": it is a folder, not a file"));
    // "Success" is the system's text for error code 0; finding it would mean the failure was
    // reported from an error code that was not set.
    EXPECT_FALSE(Log::contains("Success"));
    EXPECT_FALSE(fs::exists(userFile.string() + ".tmp"));
}

// Links in the save folder are never written through: the file a link points at keeps its bytes,
// and the settings end up in a plain file of their own.
TEST_F(SettingsTest, LinksAreNeverWrittenThrough) {
    const fs::path elsewhere = root / "elsewhere.txt";
    // The link is placed once at the settings file and once at the temporary name beside it, since
    // a save that opened either one directly would overwrite the file it points at.
    for (const fs::path& link : {userFile, fs::path(userFile.string() + ".tmp")}) {
        SCOPED_TRACE(link.string());
        // Starts each round with an empty save folder, so the plain file saved in the first round
        // does not affect the second.
        fs::remove_all(root / "save");
        fs::create_directories(root / "save");
        writeText(elsewhere, "someone's notes");
        fs::create_symlink(elsewhere, link);
        Log::clear();
        auto s = load();
        EXPECT_TRUE(s.setQuality("High"));
        EXPECT_EQ(readText(elsewhere), "someone's notes");
        EXPECT_FALSE(fs::is_symlink(userFile));
        EXPECT_EQ(load().quality(), "High");
        // Only a link in place of the settings file itself is expected in the log; for the
        // temporary name it is enough that the target is untouched.
        if (link == userFile) {
            EXPECT_TRUE(Log::contains("a symbolic link to " + elsewhere.string()));
        }
    }
}

TEST_F(SettingsTest, WithoutTheShippedFileThereIsNoGameId) {
    fs::remove(defaults);
    const auto s = load();
    EXPECT_EQ(s.gameId(), "");
    // Test mode is on when no file sets it, so a missing defaults file does not switch it off.
    EXPECT_TRUE(s.testMode());
    EXPECT_TRUE(Log::contains(defaults.string() + ": missing"));
    EXPECT_TRUE(Log::contains("rewarded videos cannot start"));
}

TEST_F(SettingsTest, FilesThatAreNotObjectsOrTooBigAreRefused) {
    // The last text is a valid object, but its 70 * 1024 = 71,680 filler characters put it over
    // the size limit.
    for (const std::string& text : {std::string("[1, 2]"), std::string("\"x\""),
                                    "{\"pad\": \"" + std::string(70 * 1024, 'x') + "\"}"}) {
        Log::clear();
        writeText(userFile, text);
        EXPECT_EQ(load().quality(), "Medium");
        // None of these texts sets a quality, so Medium alone proves little; the log line naming
        // the file is what shows the refusal.
        EXPECT_TRUE(Log::contains(userFile.string())) << text.substr(0, 20);
    }
}

}  // namespace
}  // namespace platform
