/*
 * Runs the preference store against real SQLite files in a save folder and checks what ends up on
 * disk, in memory and in the log. A typical test opens a store, sets values, lets it flush or
 * close, then looks from outside: through a raw connection, through the bytes of a file, or by
 * opening a fresh store. The damage tests follow a fixed order: close the store, spoil a file,
 * then reopen and check what was restored, moved aside and logged. Closing comes first because
 * pending changes are saved at that point. Two tables of cases feed the parameterized tests, which
 * share the fixture's folder and helpers.
 */
#include "platform/prefs/sqlite_prefs_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <limits>
#include <stdexcept>
#include <thread>

#include "platform/base/log.h"
#include "platform/prefs/prefs.h"
#include "platform/prefs/prefs_database.h"
#include "prefs_test_support.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing_support::openPrefs;
using testing_support::RawDb;
using testing_support::readFile;
using testing_support::SaveFolder;
using testing_support::writeFile;

class SqlitePrefsStoreTest : public ::testing::Test {
protected:
    // The log is reached through static calls and so outlives a test; lines left by an earlier one
    // could satisfy a contains check or spoil a check that a line is absent.
    void SetUp() override { Log::clear(); }

    fs::path mainFile() const { return save.file("prefs.sqlite"); }

    // The broken databases moved aside, without their -wal and -shm companions.
    std::vector<std::string> brokenCopies() const {
        // Companions share the prefix of the database they belong to, so one broken store can
        // leave three matching names. Dropping the two suffixes lets a test count databases: one
        // incident gives one entry.
        std::vector<std::string> names;
        for (auto& name : save.filesStartingWith("prefs.sqlite.broken-"))
            if (!name.ends_with("-wal") && !name.ends_with("-shm")) names.push_back(name);
        return names;
    }

    // GoogleTest builds a new fixture object for each test, so files made by one test are not
    // handed to the next through this member.
    SaveFolder save;
};

// The list is compared as a whole with all(), which returns entries sorted by key, so a new entry
// must go in its byte order: the empty key first, the key starting with 0xE8 last. The values sit
// at the edges of their types, such as both int32_t limits, the largest float and 1e-45f, which
// rounds to the smallest positive float.
TEST_F(SqlitePrefsStoreTest, ValuesSurviveARestartExactly) {
    const std::vector<PrefsEntry> values = {
        {"", PrefValue::ofInt(1)},
        {"big", PrefValue::ofFloat(std::numeric_limits<float>::max())},
        {"coin", PrefValue::ofInt(-7)},
        {"line\nbreak", PrefValue::ofInt(2)},
        {"max", PrefValue::ofInt(std::numeric_limits<int32_t>::max())},
        {"min", PrefValue::ofInt(std::numeric_limits<int32_t>::min())},
        {"negzero", PrefValue::ofFloat(-0.0f)},
        {"tiny", PrefValue::ofFloat(1e-45f)},
        {"\xe8\xaf\xad\xe8\xa8\x80", PrefValue::ofFloat(0.1f)},
    };
    {
        auto prefs = openPrefs(save.path());
        for (const auto& [name, value] : values) {
            if (value.type == PrefValue::Type::Int)
                prefs->setInt(name, value.i);
            else
                prefs->setFloat(name, value.f);
        }
    }  // no flush: closing saves what was handed over
    EXPECT_EQ(openPrefs(save.path())->all(), values);
}

// The store stays open and is never flushed, so the value can only arrive through its own
// background saving. The second connection polls every 10 ms for at most 500 attempts, about 5
// seconds of waiting, and stops at the first non-empty answer.
TEST_F(SqlitePrefsStoreTest, ChangesReachTheFileWithoutAFlush) {
    auto prefs = openPrefs(save.path());
    prefs->setInt("money", 120);
    prefs->tick();
    RawDb raw(mainFile());
    std::string seen;
    for (int attempt = 0; attempt < 500 && seen.empty(); ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        seen = raw.text("SELECT value FROM prefs WHERE key = 'money'");
    }
    EXPECT_EQ(seen, "120");
}

TEST_F(SqlitePrefsStoreTest, FlushPutsEverythingIntoTheMainFile) {
    auto prefs = openPrefs(save.path());
    prefs->setInt("maxcoin", 33);
    prefs->setFloat("maxblock", 2.5f);
    prefs->flush();
    // WAL mode is recorded in the database file itself, so a separate connection reports it too.
    EXPECT_EQ(RawDb(mainFile()).text("PRAGMA journal_mode"), "wal");
    // The write-ahead log has been copied in: the main file alone holds the values.
    SaveFolder copy;
    // Only the main file is copied, into a folder with no -wal beside it. Had the flush left the
    // values in the log, the reopened copy would lack them.
    fs::copy_file(mainFile(), copy.file("prefs.sqlite"));
    const auto reopened = openPrefs(copy.path());
    EXPECT_EQ(reopened->find("maxcoin"), PrefValue::ofInt(33));
    EXPECT_EQ(reopened->find("maxblock"), PrefValue::ofFloat(2.5f));
}

TEST_F(SqlitePrefsStoreTest, MakesTheSaveFolderAndAVersionedSchema) {
    const fs::path nested = save.path() / "a" / "b";
    // The temporary store is destroyed at the end of this statement, which saves the value before
    // the raw connection looks for it. Neither "a" nor "b" exists beforehand.
    openPrefs(nested)->setInt("lang", 4);
    RawDb raw(nested / "prefs.sqlite");
    EXPECT_EQ(raw.text("SELECT value FROM meta WHERE name = 'schema_version'"), "1");
    // Joins both columns into one string: type 0 marks an int, so lang = 4 reads as "0:4".
    EXPECT_EQ(raw.text("SELECT type || ':' || value FROM prefs WHERE key = 'lang'"), "0:4");
    EXPECT_FALSE(Log::contains("[prefs]")) << "a first start is silent";
}

TEST_F(SqlitePrefsStoreTest, RefusesAnEmptySaveFolder) {
    EXPECT_THROW(SqlitePrefsStore(""), std::invalid_argument);
}

// The value changes from 5 to 6 after the backup and is flushed, so reading 5 shows that later
// saves leave the backup alone.
TEST_F(SqlitePrefsStoreTest, BackupIsASelfContainedCopy) {
    auto prefs = openPrefs(save.path());
    prefs->setInt("rocket", 5);
    prefs->backup();
    prefs->setInt("rocket", 6);
    prefs->flush();
    const fs::path backup = save.file("prefs.backup.sqlite");
    RawDb raw(backup, SQLITE_OPEN_READONLY);
    // In "delete" mode the copy needs no -wal or -shm file, so it can be read by itself, even
    // through this read-only connection.
    EXPECT_EQ(raw.text("PRAGMA journal_mode"), "delete");
    EXPECT_EQ(raw.text("SELECT value FROM prefs WHERE key = 'rocket'"), "5");
    EXPECT_FALSE(fs::exists(save.file("prefs.backup.sqlite.tmp")));
}

TEST_F(SqlitePrefsStoreTest, UnusableRowsAreSkippedWithALogLine) {
    openPrefs(save.path())->setInt("good", 1);
    {
        RawDb raw(mainFile());
        // Each row fails for its own reason: 7 is no known type, 4294967296 is 2^32 and does not
        // fit an int32_t, -1 cannot be the unsigned 32-bit pattern of a float, and 'abc' is text
        // where an integer belongs. The last one also has a line break in its key.
        ASSERT_TRUE(
            raw.exec("INSERT INTO prefs VALUES('unknown type', 7, 1);"
                     "INSERT INTO prefs VALUES('too big', 0, 4294967296);"
                     "INSERT INTO prefs VALUES('negative bits', 1, -1);"
                     "INSERT INTO prefs VALUES('text value', 0, 'abc');"
                     "INSERT INTO prefs VALUES('bad' || char(10) || 'name', 9, 1);"));
    }
    const auto prefs = openPrefs(save.path());
    EXPECT_EQ(prefs->all(), (std::vector<PrefsEntry>{{"good", PrefValue::ofInt(1)}}));
    EXPECT_TRUE(Log::contains("\"unknown type\"") && Log::contains("its type 7 is unknown"));
    EXPECT_TRUE(Log::contains("\"too big\"") && Log::contains("\"negative bits\"") &&
                Log::contains("\"text value\""));
    // The line break must appear escaped as \x0a; written raw, it would split the entry over two
    // lines of the log.
    EXPECT_TRUE(Log::contains("\"bad\\x0aname\""));
}

// A NaN record never heals (every comparison with it is false) and a NaN or infinite sum of money
// is no sum at all: such floats read as never written, with a line, and the next write heals them.
TEST_F(SqlitePrefsStoreTest, NonFiniteFloatsReadAsNeverWritten) {
    openPrefs(save.path())->setInt("coin", 4);
    // Floats are stored as the integer value of their 32 bits, so the SQL needs that number in
    // decimal: positive infinity, 0x7F800000, becomes 2139095040.
    const auto bits = [](float f) { return std::to_string(std::bit_cast<uint32_t>(f)); };
    ASSERT_TRUE(RawDb(mainFile())
                    .exec("INSERT INTO prefs VALUES('maxblock', 1, " + bits(std::nanf("")) + ");" +
                          "INSERT INTO prefs VALUES('money', 1, " +
                          bits(std::numeric_limits<float>::infinity()) + ");" +
                          "INSERT INTO prefs VALUES('schet', 1, " +
                          bits(-std::numeric_limits<float>::infinity()) + ");"));
    {
        auto prefs = openPrefs(save.path());
        EXPECT_EQ(prefs->all(), (std::vector<PrefsEntry>{{"coin", PrefValue::ofInt(4)}}));
        EXPECT_TRUE(Log::contains("\"maxblock\"") &&
                    Log::contains("its float value is not a number (NaN); read as never written"));
        EXPECT_TRUE(Log::contains("\"money\"") && Log::contains("\"schet\"") &&
                    Log::contains("its float value is infinite"));
        EXPECT_FALSE(prefs->getFloat("maxblock", 0) >= 18371.0f);
        // The unusable row is still in the file under this key, so the new value has to replace
        // it; the reopening below proves that it did.
        prefs->setFloat("maxblock", 18371.0f);
    }
    EXPECT_EQ(openPrefs(save.path())->find("maxblock"), PrefValue::ofFloat(18371.0f));
}

// Keys far longer than any the game writes are not loaded, copied into a line or printed whole.
TEST_F(SqlitePrefsStoreTest, HugeKeysAreSkippedWithTheirLengthOnly) {
    openPrefs(save.path())->setInt("money", 30);
    // SQLite's printf repeats the character as often as the precision says. The lengths straddle
    // the limit: 1024 bytes still load, 1025 do not, and 5000000 stands for a key that would be
    // costly to load.
    ASSERT_TRUE(RawDb(mainFile())
                    .exec("INSERT INTO prefs VALUES(printf('%.*c', 1025, 'k'), 0, 1);"
                          "INSERT INTO prefs VALUES(printf('%.*c', 5000000, 'x'), 0, 2);"
                          "INSERT INTO prefs VALUES(printf('%.*c', 1024, 'a'), 0, 3)"));
    Log::clear();
    const auto prefs = openPrefs(save.path());
    EXPECT_EQ(prefs->all(), (std::vector<PrefsEntry>{{std::string(1024, 'a'), PrefValue::ofInt(3)},
                                                     {"money", PrefValue::ofInt(30)}}));
    EXPECT_TRUE(Log::contains("skipped a stored key of 1025 bytes"));
    EXPECT_TRUE(Log::contains("skipped a stored key of 5000000 bytes"));
    // The shortest skipped key has 1025 bytes, so a line under 400 cannot contain one whole.
    for (const auto& line : Log::lines()) EXPECT_LT(line.size(), 400u);
}

// Each maker turns a good prefs.sqlite into one the game cannot use.
struct BrokenFile {
    // Shown in failure messages and, with spaces turned into underscores, used as the test's name,
    // so it must be unique in the table.
    const char* name;
    // Receives the path of the main file after the store that wrote it has closed.
    std::function<void(const fs::path&)> breakIt;
    const char* reason;  // part of the log line
};

// Keeps the first half, header included, and overwrites the rest with 0x5A bytes. The length stays
// the same for an even size: 8192 bytes become 4096 original ones and 4096 of filler. The file
// therefore still looks like a database at its start, unlike the garbage case.
void truncateToHalf(const fs::path& file) {
    const std::string bytes = readFile(file);
    writeFile(file, bytes.substr(0, bytes.size() / 2) + std::string(bytes.size() / 2, '\x5a'));
}

// The first two cases damage the bytes; the others are valid SQLite files whose schema or version
// is not what the game makes. Each reason is matched as a fragment of a log line, so rewording a
// message in the store means changing it here too.
const BrokenFile kBrokenFiles[] = {
    {"garbage",
     [](const fs::path& f) { writeFile(f, std::string(8192, '\x07') + "not a save store"); },
     "file is not a database"},
    {"damaged pages", truncateToHalf, "prefs.sqlite could not be read"},
    {"other schema",
     [](const fs::path& f) {
         // Without the removal the connection would open the existing store and merely add a table
         // to it, which is a different case further down.
         fs::remove(f);
         RawDb(f).exec("CREATE TABLE scores(name TEXT, points INTEGER)");
     },
     "meta"},
    {"newer version",
     [](const fs::path& f) {
         // The store writes schema version 1, so 2 is the smallest version that counts as newer.
         RawDb(f).exec("UPDATE meta SET value = 2 WHERE name = 'schema_version'");
     },
     "newer version of the game (schema version 2"},
    {"prefs is a view",
     [](const fs::path& f) {
         // The view offers the same three column names, so a plain SELECT on prefs would succeed;
         // only a check of what kind of object it is can tell them apart.
         RawDb(f).exec(
             "DROP TABLE prefs; CREATE VIEW prefs AS SELECT 'k' AS key, 0 AS type, 1 AS value");
     },
     "it has no prefs table"},
    // Without its primary key every later write adds a row that is never read back.
    {"prefs without its primary key",
     [](const fs::path& f) {
         // The rows go through a helper table that is dropped again, so the data stays the same
         // and the lost key is the only difference left.
         RawDb(f).exec(
             "CREATE TABLE copy AS SELECT * FROM prefs; DROP TABLE prefs;"
             "CREATE TABLE prefs(key TEXT, type INTEGER NOT NULL, value INTEGER NOT NULL);"
             "INSERT INTO prefs SELECT * FROM copy; DROP TABLE copy");
     },
     "it has no prefs table as the game makes it"},
    {"a trigger",
     [](const fs::path& f) {
         // With this trigger in place, an update of a row in prefs would set money to 4242,
         // whatever the game had saved.
         RawDb(f).exec(
             "CREATE TRIGGER keep AFTER UPDATE ON prefs BEGIN "
             "UPDATE prefs SET value = 4242 WHERE key = 'money'; END");
     },
     "it holds a trigger \"keep\" that the game does not make"},
    {"another table", [](const fs::path& f) { RawDb(f).exec("CREATE TABLE extra(x)"); },
     "it holds a table \"extra\""},
    {"another index",
     [](const fs::path& f) { RawDb(f).exec("CREATE INDEX by_value ON prefs(value)"); },
     "it holds an index \"by_value\""},
};

class BrokenStoreTest : public SqlitePrefsStoreTest,
                        public ::testing::WithParamInterface<BrokenFile> {};

// The backup holds money = 900 and the file 950 when it is spoiled. Getting 900 back shows that
// the values came from the backup, and the broken file must survive unchanged under its new name.
TEST_P(BrokenStoreTest, IsMovedAsideAndTheBackupRestored) {
    {
        auto prefs = openPrefs(save.path());
        prefs->setInt("money", 900);
        prefs->setFloat("maxblock", 77.5f);
        prefs->backup();
        prefs->setInt("money", 950);  // after the backup: lost with the broken file, and logged
    }
    GetParam().breakIt(mainFile());
    // Read before the reopening, because the store then moves this file away and builds a new one
    // under the same name.
    const std::string brokenBytes = readFile(mainFile());
    Log::clear();

    const auto prefs = openPrefs(save.path());
    EXPECT_EQ(prefs->all(), (std::vector<PrefsEntry>{{"maxblock", PrefValue::ofFloat(77.5f)},
                                                     {"money", PrefValue::ofInt(900)}}));
    EXPECT_TRUE(Log::contains("could not be read")) << GetParam().name;
    EXPECT_TRUE(Log::contains(GetParam().reason)) << GetParam().name;
    EXPECT_TRUE(Log::contains("going on from the backup taken")) << GetParam().name;
    const auto broken = brokenCopies();
    // Must be an ASSERT: front() below is undefined on an empty list.
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(readFile(save.file(broken.front())), brokenBytes);
    EXPECT_TRUE(Log::contains("moved it to " + save.file(broken.front()).string()));

    // The rebuilt file is sound: the next start reads it without any recovery.
    prefs->setInt("coin", 3);
    // This store stays open while a second one reads the file, so closing cannot do the saving
    // here. The log is cleared next because it still holds the lines of the first recovery.
    prefs->flush();
    Log::clear();
    EXPECT_EQ(openPrefs(save.path())->getInt("coin", 0), 3);
    EXPECT_FALSE(Log::contains("could not be read"));
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenStoreTest, ::testing::ValuesIn(kBrokenFiles),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "prefs is a view" becomes "prefs_is_a_view".
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });

TEST_F(SqlitePrefsStoreTest, BrokenStoreWithoutBackupGoesOnEmpty) {
    writeFile(mainFile(), std::string(4096, 'x'));
    EXPECT_TRUE(openPrefs(save.path())->all().empty());
    EXPECT_TRUE(Log::contains("going on from an empty store (there is no backup)"));
}

TEST_F(SqlitePrefsStoreTest, BrokenBackupIsMovedAsideToo) {
    writeFile(mainFile(), std::string(4096, 'x'));
    writeFile(save.file("prefs.backup.sqlite"), std::string(4096, 'y'));
    EXPECT_TRUE(openPrefs(save.path())->all().empty());
    EXPECT_TRUE(Log::contains("going on from an empty store (the backup could not be read either"));
    EXPECT_EQ(save.filesStartingWith("prefs.backup.sqlite.broken-").size(), 1u);
    // The damaged backup must be gone from its usual name, or the next recovery would find it
    // there again.
    EXPECT_FALSE(fs::exists(save.file("prefs.backup.sqlite")));
}

// SQLite finds a log by the database's name plus a suffix. The companions must therefore take the
// new name too: left behind, they would lie next to the rebuilt prefs.sqlite, and the broken copy
// would lose its log.
TEST_F(SqlitePrefsStoreTest, BrokenFileTakesItsLogFilesAlong) {
    writeFile(mainFile(), std::string(4096, 'x'));
    writeFile(save.file("prefs.sqlite-wal"), "old log");
    writeFile(save.file("prefs.sqlite-shm"), "old index");
    openPrefs(save.path())->setInt("coin", 1);
    const auto broken = brokenCopies();
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(readFile(save.file(broken[0] + "-wal")), "old log");
    // The -shm index is rebuilt by SQLite on every open; it only has to go along.
    EXPECT_TRUE(fs::exists(save.file(broken[0] + "-shm")));
}

TEST_F(SqlitePrefsStoreTest, BreakingTwiceInOneSecondKeepsBothBrokenCopies) {
    writeFile(mainFile(), "first broken file");
    // Opens and closes at once, so the file is free to be spoiled again. Were the second broken
    // file moved to the same name as the first, only one text would be left to collect.
    openPrefs(save.path());
    writeFile(mainFile(), "second broken file");
    openPrefs(save.path());
    std::vector<std::string> contents;
    for (const auto& name : brokenCopies()) contents.push_back(readFile(save.file(name)));
    // Sorted so that the check does not depend on the order in which the folder lists the copies.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first broken file", "second broken file"}));
}

TEST_F(SqlitePrefsStoreTest, MissingStoreIsRebuiltFromTheBackup) {
    {
        auto prefs = openPrefs(save.path());
        prefs->setInt("smile", 1);
        prefs->backup();
    }
    fs::remove(mainFile());
    EXPECT_EQ(openPrefs(save.path())->getInt("smile", 0), 1);
    EXPECT_TRUE(Log::contains("was missing or empty; going on from the backup taken"));
}

// Each key has a different last refuge: magn is in the backup, turbo was flushed only to the file
// that breaks, and shield is set after the break. Finding all three at the end shows that the
// rebuilt file is filled from the open store's memory and not just from the backup.
TEST_F(SqlitePrefsStoreTest, FileBrokenDuringPlayIsReplacedWithEverythingTheGameKnows) {
    auto prefs = openPrefs(save.path());
    prefs->setInt("magn", 2);
    prefs->backup();
    prefs->setInt("turbo", 3);
    prefs->flush();
    // A second connection drops the table behind the back of the open store, which learns of it
    // only at its next save.
    ASSERT_TRUE(RawDb(mainFile()).exec("DROP TABLE prefs"));
    prefs->setInt("shield", 4);
    prefs->flush();  // fails on the broken file and closes it
    prefs->flush();  // reopens: moved aside, rebuilt
    EXPECT_TRUE(Log::contains("could not be read (it has no prefs table)"));
    EXPECT_EQ(brokenCopies().size(), 1u);
    prefs.reset();
    EXPECT_EQ(openPrefs(save.path())->all(),
              (std::vector<PrefsEntry>{{"magn", PrefValue::ofInt(2)},
                                       {"shield", PrefValue::ofInt(4)},
                                       {"turbo", PrefValue::ofInt(3)}}));
}

// Until the path can be used the store works from memory: setting, flushing and reading go on, and
// saveProblem() reports the failure. The value set during that time must reach the file once a
// later flush succeeds.
TEST_F(SqlitePrefsStoreTest, UnopenableFolderIsLoggedAndRetriedUntilItWorks) {
    const fs::path blocked = save.file("blocked");
    writeFile(blocked, "a file where the save folder should be");
    auto prefs = openPrefs(blocked);
    prefs->setInt("money", 10);
    prefs->flush();
    EXPECT_EQ(prefs->getInt("money", 0), 10);
    EXPECT_TRUE(Log::contains("cannot open the save store"));
    EXPECT_TRUE(Log::contains("going on from an empty store"));
    EXPECT_EQ(prefs->saveProblem(), SaveProblem::Other);  // the player is told

    // With the file gone, a folder can be made at this path, which the next flush needs.
    fs::remove(blocked);
    prefs->setInt("coin", 2);
    prefs->flush();
    EXPECT_EQ(prefs->saveProblem(), SaveProblem::None);
    EXPECT_EQ(
        RawDb(blocked / "prefs.sqlite").text("SELECT group_concat(key || '=' || value) FROM prefs"),
        "coin=2,money=10");
}

TEST_F(SqlitePrefsStoreTest, WriteBlockedByAnotherProgramIsLoggedAndRetried) {
    auto prefs = openPrefs(save.path());
    prefs->setInt("money", 1);
    prefs->flush();
    RawDb other(mainFile());
    // Takes the write lock on the database and holds it until the COMMIT below, so the store's
    // flush in between cannot write.
    ASSERT_TRUE(other.exec("BEGIN EXCLUSIVE"));
    prefs->setInt("money", 2);
    prefs->flush();  // returns despite the failure
    EXPECT_TRUE(Log::contains("could not save to"));
    ASSERT_TRUE(other.exec("COMMIT"));

    // Nothing was set since the failed flush, so the 2 found in the file must come from a change
    // the store kept for another try.
    prefs->flush();
    EXPECT_TRUE(Log::contains("works again"));
    EXPECT_EQ(other.text("SELECT value FROM prefs WHERE key = 'money'"), "2");
}

// Sparse all-zero files of 3 GB: nothing is read whole, and each is kept aside with a log line.
struct ZeroFile {
    // Name, inside the save folder, of the file that is replaced by zeros.
    const char* file;
    const char* logLine;
    // Start of the name under which the zero file must be found afterwards.
    const char* keptAs;
    int money;  // what the game goes on with
};

class ZeroFileTest : public SqlitePrefsStoreTest, public ::testing::WithParamInterface<ZeroFile> {};

// The backup has money = 10 and the closed store 20, so the number read back tells which source
// was used: 10 when the main file is unusable, 20 when only the log is set aside.
TEST_P(ZeroFileTest, IsKeptAsideWithALogLine) {
    {
        auto prefs = openPrefs(save.path());
        prefs->setInt("money", 10);
        prefs->backup();
        prefs->setInt("money", 20);
    }
    const fs::path zeros = save.file(GetParam().file);
    // A cleanly closed store may have left no log; remove() then just returns false.
    fs::remove(zeros);
    writeFile(zeros, "");
    // resize_file needs an existing file, hence the empty one written first. The cast matters: 3
    // << 30 is 3221225472, which does not fit a 32-bit int.
    fs::resize_file(zeros, std::uintmax_t{3} << 30);
    Log::clear();

    EXPECT_EQ(openPrefs(save.path())->getInt("money", 0), GetParam().money);
    EXPECT_TRUE(Log::contains(GetParam().logLine)) << GetParam().file;
    const auto kept = save.filesStartingWith(GetParam().keptAs);
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(fs::file_size(save.file(kept.front())), std::uintmax_t{3} << 30);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ZeroFileTest,
    ::testing::Values(ZeroFile{"prefs.sqlite",
                               "could not be read (checking it: file is not a database)",
                               "prefs.sqlite.broken-", 10},
                      ZeroFile{"prefs.sqlite-wal", "(3221225472 bytes) is not a SQLite log",
                               "prefs.sqlite-wal.broken-", 20}),
    [](const auto& info) { return info.index == 0 ? "Store" : "Log"; });

// Loading in key order and stopping at the cap would miss money, since "junk..." sorts before it.
// The test asks for it on top of the cap, in sorted order, and checks that keys left unloaded stay
// in the file.
TEST_F(SqlitePrefsStoreTest, StoreWithTooManyKeysLoadsTheCapAndTheGamesOwnKeys) {
    const Prefs::Key money("money");  // one of the game's own, sorting after every junk key
    {
        auto prefs = openPrefs(save.path());
        prefs->setInt(money, 4242);
    }
    const std::size_t junk = PrefsDatabase::kMaxLoadedKeys + 500;
    ASSERT_TRUE(
        RawDb(mainFile())
            .exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                  std::to_string(junk) +
                  ") INSERT INTO prefs SELECT printf('junk%06d', i), 0, i FROM n"));
    Log::clear();

    auto prefs = openPrefs(save.path());
    EXPECT_EQ(prefs->getInt(money, 0), 4242);
    const auto all = prefs->all();
    // 10000 keys up to the cap plus money, out of the 10501 rows stored.
    EXPECT_EQ(all.size(), PrefsDatabase::kMaxLoadedKeys + 1);
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end(),
                               [](const auto& a, const auto& b) { return a.first < b.first; }));
    EXPECT_TRUE(Log::contains("holds more than 10000 keys"));
    prefs->setInt(money, 5000);
    prefs.reset();
    // All 10501 rows are still there after a save and a close: keys the store did not load are not
    // deleted.
    EXPECT_EQ(RawDb(mainFile()).text("SELECT count(*) FROM prefs"), std::to_string(junk + 1));
    EXPECT_EQ(RawDb(mainFile()).text("SELECT value FROM prefs WHERE key = 'money'"), "5000");
}

TEST_F(SqlitePrefsStoreTest, FileThatOpensLateIsKeptAsideNotOverwrittenWithBackupValues) {
    {
        auto prefs = openPrefs(save.path());
        prefs->setInt("money", 100);
        prefs->backup();
        prefs->setInt("money", 900);  // newer than the backup
    }
    // Held by pointer so that the lock can be ended at a chosen moment.
    auto other = std::make_unique<RawDb>(mainFile());
    ASSERT_TRUE(
        other->exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;"
                    "UPDATE meta SET value = value; COMMIT; BEGIN EXCLUSIVE"));
    auto prefs = openPrefs(save.path());
    ASSERT_EQ(prefs->getInt("money", 0), 100);  // the game goes on from the backup
    prefs->setInt("money", prefs->getInt("money", 0) + 5);
    prefs->flush();
    other.reset();  // the lock clears
    prefs->setInt("coin", 1);
    // Now the file opens and shows money = 900, while the game went on from the backup's 100 and
    // stands at 105. Writing over it would destroy the newer 900, so the file is set aside and a
    // new one takes 105 and coin.
    prefs->flush();

    const auto kept = save.filesStartingWith("prefs.sqlite.newer-");
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(RawDb(save.file(kept.front())).text("SELECT value FROM prefs WHERE key = 'money'"),
              "900");
    EXPECT_TRUE(Log::contains("kept untouched as " + save.file(kept.front()).string()));
    prefs.reset();
    EXPECT_EQ(
        openPrefs(save.path())->all(),
        (std::vector<PrefsEntry>{{"coin", PrefValue::ofInt(1)}, {"money", PrefValue::ofInt(105)}}));
}

// Here the file holds the same 100 as the backup, so writing 105 into it loses nothing and no copy
// is set aside.
TEST_F(SqlitePrefsStoreTest, FileThatOpensLateHoldingTheBackupValuesIsSimplyUsed) {
    {
        auto prefs = openPrefs(save.path());
        prefs->setInt("money", 100);
        prefs->backup();
    }
    auto other = std::make_unique<RawDb>(mainFile());
    ASSERT_TRUE(
        other->exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;"
                    "UPDATE meta SET value = value; COMMIT; BEGIN EXCLUSIVE"));
    auto prefs = openPrefs(save.path());
    other.reset();
    prefs->setInt("money", 105);
    prefs->flush();
    EXPECT_TRUE(save.filesStartingWith("prefs.sqlite.newer-").empty());
    EXPECT_EQ(RawDb(mainFile()).text("SELECT value FROM prefs WHERE key = 'money'"), "105");
}

TEST_F(SqlitePrefsStoreTest, ChangesLostAtCloseAreNamedWithWhatTheFileKeeps) {
    auto prefs = openPrefs(save.path());
    prefs->setInt("coin", 1);
    prefs->flush();
    RawDb other(mainFile());
    ASSERT_TRUE(other.exec("BEGIN EXCLUSIVE"));
    prefs->setInt("money", 2);
    prefs->setInt("magn", 3);
    Log::clear();
    // Closing tries to save, fails on the lock and has to report what is lost. coin was flushed
    // earlier and is not counted; the other two are listed by name, magn first although money was
    // set first.
    prefs.reset();
    EXPECT_TRUE(Log::contains("closing with 2 changed keys (magn, money) not saved to"));
    EXPECT_TRUE(Log::contains("the file keeps the values saved up to"));
    EXPECT_FALSE(Log::contains("works again"));
    ASSERT_TRUE(other.exec("COMMIT"));
    // Confirms the report: with the lock gone, the file still has only the key saved before it.
    EXPECT_EQ(other.text("SELECT group_concat(key) FROM prefs"), "coin");
}

}  // namespace
}  // namespace platform
