// The headless front end and the store: a level load saves at once and takes the backup; the end
// of the program saves whatever is left.
#include "platform/app/headless/headless_app.h"

#include <gtest/gtest.h>

#include <string>

#include "../../prefs/prefs_test_support.h"
#include "platform/prefs/prefs.h"

namespace {

using platform::headless::HeadlessApp;
using platform::testing_support::RawDb;
using platform::testing_support::SaveFolder;

constexpr double kDt = 1.0 / 60.0;

class HeadlessStoreTest : public ::testing::Test {
protected:
    platform::headless::HeadlessOptions options() const {
        platform::headless::HeadlessOptions o;
        o.saveDir = saves.path();
        o.assetsDir = std::string(DRIFT_TEST_DIR) + "/levels/assets";
        return o;
    }
    // The stored value of an int key in one of the save folder's files, as text.
    std::string stored(const std::string& file, const std::string& key) const {
        RawDb db(saves.file(file), SQLITE_OPEN_READONLY);
        return db.text("SELECT value FROM prefs WHERE key = '" + key + "'");
    }

    SaveFolder saves;
};

TEST_F(HeadlessStoreTest, ALevelLoadSavesAtOnceAndTakesTheBackup) {
    HeadlessApp app(options());
    ASSERT_TRUE(app.engine().loadLevelNow(0));
    app.engine().prefs().setInt("money", 41);
    app.engine().loadLevel(0);
    app.frame(kDt);  // the load happens at the start of this frame
    EXPECT_EQ(stored("prefs.sqlite", "money"), "41");
    EXPECT_EQ(stored("prefs.backup.sqlite", "money"), "41");

    app.engine().prefs().setInt("money", 42);
    app.frame(kDt);  // no load: the backup stays as it was
    EXPECT_EQ(stored("prefs.backup.sqlite", "money"), "41");
}

TEST_F(HeadlessStoreTest, WritesOfTheLastFrameAreOnDiskWhenTheAppEnds) {
    {
        HeadlessApp app(options());
        ASSERT_TRUE(app.engine().loadLevelNow(0));
        app.frame(kDt);
        app.engine().prefs().setInt("money", 43);  // not yet handed to the store
    }
    EXPECT_EQ(stored("prefs.sqlite", "money"), "43");
}

}  // namespace
