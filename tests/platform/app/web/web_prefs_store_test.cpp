// The browser's store on a stand-in for the page's localStorage: what is saved and when, and
// what a bad or refused storage leaves the player with.
#include "platform/app/web/web_prefs_store.h"

#include <gtest/gtest.h>

#include <bit>
#include <limits>
#include <map>
#include <memory>

#include "platform/app/web/web_prefs_codec.h"
#include "platform/base/log.h"
#include "platform/prefs/prefs.h"

namespace platform::web {
namespace {

// The tests run WebPrefsStore on a storage kept in memory, where a new store finds what an earlier
// one saved, as after a page reload. Each call of store() wraps the fixture's one Shelf in a new
// ShelfStorage; a test saves through one store and loads through another, or changes the Shelf
// directly to plant damaged text or refuse access. Outcomes are judged by the loaded entries, the
// texts left on the Shelf and the "[prefs]" lines in the shared Log, which is cleared before each
// test and again where only later lines should count.
struct Shelf {
    std::map<std::string, std::string> items;
    bool unavailable = false;
    // Refuses writes only: what is already on the shelf can still be read, while unavailable
    // refuses both.
    bool full = false;
    // Counts accepted writes only, so a refused one leaves it as it was.
    int writes = 0;
};

class ShelfStorage final : public BrowserStorage {
public:
    explicit ShelfStorage(std::shared_ptr<Shelf> shelf) : shelf_(std::move(shelf)) {}
    StorageReading read(const std::string& name) override {
        // Checked before the lookup, so that a refused storage is not taken for one with nothing
        // saved: the store logs a different line for each.
        if (shelf_->unavailable) return {StorageReading::State::Unavailable, {}};
        const auto found = shelf_->items.find(name);
        if (found == shelf_->items.end()) return {StorageReading::State::Missing, {}};
        return {StorageReading::State::Found, found->second};
    }
    bool write(const std::string& name, const std::string& text) override {
        if (shelf_->unavailable || shelf_->full) return false;
        ++shelf_->writes;
        shelf_->items[name] = text;
        return true;
    }

private:
    // Shared with the fixture, because the store owns and destroys its ShelfStorage while the test
    // goes on reading the shelf.
    std::shared_ptr<Shelf> shelf_;
};

class WebPrefsStoreTest : public ::testing::Test {
protected:
    void SetUp() override { Log::clear(); }

    std::unique_ptr<WebPrefsStore> store() {
        return std::make_unique<WebPrefsStore>(std::make_unique<ShelfStorage>(shelf));
    }
    static int prefsLines() {
        int n = 0;
        // rfind from position 0 matches only at the start of the line, and the comparison adds 1
        // or 0.
        for (const auto& line : Log::lines()) n += line.rfind("[prefs]", 0) == 0;
        return n;
    }
    std::shared_ptr<Shelf> shelf = std::make_shared<Shelf>();
};

std::uint32_t bitsOf(const std::vector<PrefsEntry>& entries, const std::string& key) {
    for (const auto& [name, value] : entries)
        if (name == key) return value.bits();
    // ADD_FAILURE can be used in a function that returns a value, where ASSERT macros cannot; the
    // test fails but runs on with 0.
    ADD_FAILURE() << "no key " << key;
    return 0;
}

TEST_F(WebPrefsStoreTest, EveryValueComesBackBitForBit) {
    // This store is gone at the end of the statement, so the load below can only find what reached
    // the shelf. Bits are compared because -0.0f == 0.0f would hide a lost sign. The smallest int
    // and -0.0f share the bits 0x80000000, which is why a type is checked as well.
    store()->write({{"money", PrefValue::ofInt(std::numeric_limits<int32_t>::min())},
                    {"volume", PrefValue::ofFloat(-0.0f)},
                    {"far", PrefValue::ofFloat(std::numeric_limits<float>::max())},
                    {"名前 \"quoted\"", PrefValue::ofInt(7)}});
    const auto loaded = store()->load();
    ASSERT_EQ(loaded.size(), 4u);
    EXPECT_EQ(bitsOf(loaded, "money"), 0x80000000u);
    EXPECT_EQ(bitsOf(loaded, "volume"), 0x80000000u);
    EXPECT_EQ(bitsOf(loaded, "far"), 0x7f7fffffu);
    EXPECT_EQ(bitsOf(loaded, "名前 \"quoted\""), 7u);
    EXPECT_EQ(loaded[0].second.type, PrefValue::Type::Float);  // "far" sorts first
    EXPECT_EQ(prefsLines(), 0);
}

// A NaN record never heals and a key of megabytes is no key of the game's: both are left out
// when the state is read, each with a short line.
TEST_F(WebPrefsStoreTest, NonFiniteFloatsAndHugeKeysAreSkippedWithALine) {
    store()->write({{"maxblock", PrefValue::ofFloat(std::numeric_limits<float>::quiet_NaN())},
                    {"money", PrefValue::ofFloat(std::numeric_limits<float>::infinity())},
                    {std::string(5000, 'k'), PrefValue::ofInt(1)},
                    {"coin", PrefValue::ofInt(3)}});
    // Drops whatever the write logged, so the lines checked below come from the load.
    Log::clear();
    const auto loaded = store()->load();
    EXPECT_EQ(loaded, (std::vector<PrefsEntry>{{"coin", PrefValue::ofInt(3)}}));
    EXPECT_TRUE(Log::contains("\"maxblock\": its float value is not a number (NaN)"));
    EXPECT_TRUE(Log::contains("\"money\": its float value is infinite"));
    EXPECT_TRUE(Log::contains("skipped a stored key of 5000 bytes"));
    // The 5000-byte key would break this limit if its line quoted it, so that line gives only the
    // size.
    for (const auto& line : Log::lines()) EXPECT_LT(line.size(), 200u);
}

// The game's frame hands the store its changes; they are in the storage when the frame ends,
// with nothing left for a timer.
TEST_F(WebPrefsStoreTest, AChangeIsInTheStorageInTheFrameItWasMade) {
    Prefs prefs;
    prefs.attach(store());
    prefs.setInt("money", 40);
    prefs.tick();
    std::string error;
    // Decoded straight from the shelf while prefs is still alive, so a save made only when the
    // store is destroyed would not pass.
    const auto saved = decodePrefs(shelf->items.at(WebPrefsStore::kSavedName), error);
    ASSERT_TRUE(saved) << error;
    EXPECT_EQ(bitsOf(*saved, "money"), 40u);
    // Taken after the first tick, so the test does not depend on how many writes one change needs.
    const int writes = shelf->writes;
    prefs.tick();  // nothing changed: nothing written
    EXPECT_EQ(shelf->writes, writes);
}

TEST_F(WebPrefsStoreTest, NothingSavedStartsFreshWithOneLine) {
    EXPECT_TRUE(store()->load().empty());
    EXPECT_EQ(prefsLines(), 1);
    EXPECT_TRUE(Log::contains("no saved state in this browser; going on with an empty store"));
}

TEST_F(WebPrefsStoreTest, AnUnreadableSaveIsSetAsideAndTheGameStartsFresh) {
    // The cases go from text that is no JSON, through a wrong format, version or missing prefs, to
    // single bad entries; one bad entry rejects the whole save, unlike the NaN values and huge
    // keys that are skipped one by one. 2147483648 is one more than an int32 can hold, and the
    // last text lacks its final brace.
    const std::string cases[] = {
        "not json",
        "[1, 2]",
        R"({"format": "something else", "version": 1, "prefs": {}})",
        R"({"format": 7, "version": 1, "prefs": {}})",
        R"({"format": "drift-runner-prefs", "version": 2, "prefs": {}})",
        R"({"format": "drift-runner-prefs", "version": 1})",
        R"({"format": "drift-runner-prefs", "version": 1, "prefs": {"a": 5}})",
        R"({"format": "drift-runner-prefs", "version": 1, "prefs": {"a": ["text", 5]}})",
        R"({"format": "drift-runner-prefs", "version": 1, "prefs": {"a": ["int", 2147483648]}})",
        R"({"format": "drift-runner-prefs", "version": 1, "prefs": {"a": ["float", -1]}})",
        R"({"format": "drift-runner-prefs", "version": 1, "prefs": {"a": ["int", 1.5]}})",
        R"({"format": "drift-runner-prefs", "version": 1, "prefs": {"a": ["int"]}})",
        R"({"format": "drift-runner-prefs", "version": 1, "prefs": {"a": ["int", 1]})",
    };
    for (const auto& text : cases) {
        Log::clear();
        // Replaces the whole map, so no backup exists and the copy set aside by the previous case
        // cannot satisfy the last check.
        shelf->items = {{WebPrefsStore::kSavedName, text}};
        EXPECT_TRUE(store()->load().empty()) << text;
        EXPECT_EQ(prefsLines(), 1) << text;
        EXPECT_TRUE(Log::contains("cannot be read")) << text;
        EXPECT_TRUE(Log::contains("going on with an empty store")) << text;
        EXPECT_EQ(shelf->items[WebPrefsStore::kUnreadableName], text);
    }
}

TEST_F(WebPrefsStoreTest, AnUnreadableSaveGoesOnFromTheBackup) {
    auto first = store();
    first->write({{"money", PrefValue::ofInt(120)}});
    // Taken between the two writes, so the backup holds 120 and the save 130. Getting 120 back
    // shows that the value came from the backup.
    first->backup();
    first->write({{"money", PrefValue::ofInt(130)}});
    shelf->items[WebPrefsStore::kSavedName] = "{\"format\": \"drift-runner-pr";  // cut short
    const auto loaded = store()->load();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].second.i, 120);
    EXPECT_EQ(prefsLines(), 1);
    EXPECT_TRUE(Log::contains("going on from the backup"));
    // What the game goes on from is the save again, so the next start reads it without a word.
    Log::clear();
    EXPECT_EQ(store()->load().size(), 1u);
    EXPECT_EQ(prefsLines(), 0);
}

TEST_F(WebPrefsStoreTest, AnUnreadableBackupStartsFresh) {
    shelf->items = {{WebPrefsStore::kSavedName, "garbage"},
                    {WebPrefsStore::kBackupName, "more garbage"}};
    EXPECT_TRUE(store()->load().empty());
    // Both failures share one line, so a broken backup does not add a second.
    EXPECT_EQ(prefsLines(), 1);
    EXPECT_TRUE(Log::contains("it cannot be read either"));
}

TEST_F(WebPrefsStoreTest, WithoutStorageTheGamePlaysOnFromMemory) {
    shelf->unavailable = true;
    auto s = store();
    EXPECT_TRUE(s->load().empty());
    s->write({{"money", PrefValue::ofInt(5)}});
    s->flush();
    s->backup();
    // The write, flush and backup after the failed load add no lines of their own.
    EXPECT_EQ(prefsLines(), 1);
    EXPECT_TRUE(Log::contains("refuses this page its storage"));
}

TEST_F(WebPrefsStoreTest, ARefusedSaveIsTriedAgainAndSaidOnce) {
    auto s = store();
    // Loading the empty shelf logs its own "[prefs]" line; it is cleared next so that the count
    // below covers only the refusals.
    s->load();
    Log::clear();
    shelf->full = true;
    s->write({{"money", PrefValue::ofInt(1)}});
    s->write({{"money", PrefValue::ofInt(2)}});
    s->flush();
    EXPECT_EQ(prefsLines(), 1);
    EXPECT_TRUE(Log::contains("refused the save"));
    shelf->full = false;
    // No new write is made here: the flush alone has to save what was refused, and the load below
    // finds the newer value, 2, not 1.
    s->flush();
    EXPECT_TRUE(Log::contains("saved again"));
    const auto loaded = store()->load();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].second.i, 2);
}

}  // namespace
}  // namespace platform::web
