// The store on the disk it is given: its log stays small however long a run goes on, and a link
// in the save folder is never written through.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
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

std::uintmax_t sizeOf(const fs::path& file) {
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    return ec ? 0 : size;
}

// A minute and a half of commits as the store makes them during a run: the keys the game changes
// every frame, ten commits a second. The log must stay near its checkpoint size (16 pages), not
// grow by a page or two each commit until a level load.
TEST(SqlitePrefsStoreDisk, LogStaysSmallThroughALongRun) {
    Log::clear();
    SaveFolder save;
    PrefsDatabase database(save.path());
    ASSERT_NE(database.open().state, PrefsDatabase::State::Closed);
    std::vector<PrefsEntry> keys;
    for (int i = 0; i < 60; ++i) keys.push_back({"key" + std::to_string(i), PrefValue::ofInt(i)});
    ASSERT_TRUE(database.commit(keys));
    std::uintmax_t largestLog = 0;
    for (int commit = 0; commit < 900; ++commit) {
        const float t = static_cast<float>(commit) / 10;
        ASSERT_TRUE(database.commit({{"floortap", PrefValue::ofFloat(t * 100)},
                                     {"maxblock", PrefValue::ofFloat(t * 100)},
                                     {"lineX", PrefValue::ofFloat(t)},
                                     {"lineZ", PrefValue::ofFloat(t * 9)}}));
        largestLog = std::max(largestLog, sizeOf(save.file("prefs.sqlite-wal")));
    }
    EXPECT_LE(largestLog, std::uintmax_t{80} << 10) << "the log grew to " << largestLog << " bytes";
    EXPECT_LE(sizeOf(save.file("prefs.sqlite")), std::uintmax_t{32} << 10);
    EXPECT_FALSE(Log::contains("could not"));
}

// "maxblock" and the like are written every frame with the value they already hold: that costs
// no commit, so the log stays as the last flush left it, byte for byte.
TEST(SqlitePrefsStoreDisk, ValuesWrittenAgainUnchangedAreNotCommitted) {
    SaveFolder save;
    auto prefs = openPrefs(save.path());
    prefs->setFloat("maxblock", 812.0f);
    prefs->setInt("money", 40);
    prefs->flush();
    const std::string logAfterFlush = readFile(save.file("prefs.sqlite-wal"));
    for (int frame = 0; frame < 30; ++frame) {
        prefs->setFloat("maxblock", 812.0f);
        prefs->setInt("money", 40);
        prefs->tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(readFile(save.file("prefs.sqlite-wal")), logAfterFlush);
    prefs->setInt("money", 41);
    prefs->flush();
    prefs.reset();
    EXPECT_EQ(openPrefs(save.path())->getInt("money", 0), 41);
}

// A disk of 384 KiB, where the machine lets the test mount one (it needs root).
class SmallDisk {
public:
    explicit SmallDisk(fs::path at) : at_(std::move(at)) {
        fs::create_directories(at_);
        mounted_ = ::mount("tmpfs", at_.c_str(), "tmpfs", 0, "size=384k") == 0;
        if (!mounted_) why_ = std::strerror(errno);
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool mounted() const { return mounted_; }
    const std::string& why() const { return why_; }

    // Fills what is left with one file.
    void fill() const {
        std::ofstream out(at_ / "filler", std::ios::binary);
        const std::string block(4096, 'f');
        while (out.write(block.data(), block.size())) {
        }
    }
    void unfill() const { fs::remove(at_ / "filler"); }

private:
    fs::path at_;
    bool mounted_ = false;
    std::string why_;
};

// Two seconds of play as the game writes: its keys, then the ones that change every frame, at 60
// frames a second.
void play(Prefs& prefs, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        const float t = static_cast<float>(frame) / 60;
        prefs.setFloat("floortap", t * 100);
        prefs.setFloat("maxblock", t * 100);
        prefs.setFloat("lineX", t);
        prefs.setFloat("lineZ", t * 9);
        prefs.setInt("coin", frame / 30);
        prefs.tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
}

// A save folder with a couple of hundred KiB free never fills during play; when the disk is full
// the player is told why, and the first save that goes through again says so, once.
TEST(SqlitePrefsStoreDisk, SmallDiskKeepsSavingAndAFullOneIsToldAndHeals) {
    Log::clear();
    SaveFolder save;
    const SmallDisk disk(save.file("disk"));
    if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small disk here: " << disk.why();
    auto prefs = openPrefs(save.file("disk"));
    for (int i = 0; i < 60; ++i) prefs->setInt("key" + std::to_string(i), i);
    prefs->backup();
    prefs->flush();
    play(*prefs, 150);
    prefs->backup();
    play(*prefs, 150);
    EXPECT_FALSE(Log::contains("could not")) << "a small disk filled up during play";
    EXPECT_EQ(prefs->saveProblem(), SaveProblem::None);

    disk.fill();
    // More than the log's room: pages the full disk has no space for.
    for (int i = 0; i < 2000; ++i)
        prefs->setInt("a new key of some length " + std::to_string(i), i);
    prefs->flush();
    EXPECT_EQ(prefs->saveProblem(), SaveProblem::DiskFull);
    EXPECT_TRUE(Log::contains("could not save to"));
    EXPECT_FALSE(Log::contains("works again"));

    disk.unfill();
    prefs->setInt("money", 5);
    prefs->flush();
    EXPECT_EQ(prefs->saveProblem(), SaveProblem::None);
    EXPECT_TRUE(Log::contains("works again"));
    prefs.reset();
    const auto again = openPrefs(save.file("disk"));
    EXPECT_EQ(again->getInt("a new key of some length 1999", 0), 1999);
    EXPECT_EQ(again->getInt("money", 0), 5);
}

// A backup that fails while saving works is not followed by "works again" (saving never
// stopped), at each level load.
TEST(SqlitePrefsStoreDisk, FailedBackupIsNotFollowedByWorksAgain) {
    Log::clear();
    SaveFolder save;
    auto prefs = openPrefs(save.path());
    fs::create_directories(save.file("prefs.backup.sqlite.tmp"));
    writeFile(save.file("prefs.backup.sqlite.tmp") / "in the way", "x");
    for (int load = 0; load < 3; ++load) {
        prefs->setInt("coin", load);
        prefs->backup();
        prefs->flush();
    }
    EXPECT_TRUE(Log::contains("could not take a backup"));
    EXPECT_FALSE(Log::contains("works again"));
    EXPECT_EQ(prefs->saveProblem(), SaveProblem::None);
}

// Somewhere outside the save folder, which no link may make the store write to.
struct Outside {
    SaveFolder folder;
    fs::path file(const std::string& name) const { return folder.file(name); }
};

// The game goes on with what it is given; the file a link points at keeps its bytes, and nothing
// is made beside it.
void expectUntouched(const Outside& outside, const fs::path& target, const std::string& bytes) {
    EXPECT_EQ(readFile(target), bytes);
    EXPECT_FALSE(fs::exists(target.string() + "-wal"));
    EXPECT_FALSE(fs::exists(target.string() + "-shm"));
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(outside.folder.path()))
        ++files;
    EXPECT_LE(files, 1u) << "something was made outside the save folder";
}

struct LinkCase {
    const char* name;
    const char* inSaveFolder;  // the name the link has
    const char* targetBytes;   // what the file outside holds; nullptr: the link dangles
    const char* logLine;       // what the store says; nullptr: a scratch file, removed unsaid
    int money;                 // what the game goes on with
};

class LinkTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkTest, IsNeverWrittenThroughAndMovedAside) {
    const LinkCase& c = GetParam();
    SaveFolder save;
    {
        auto prefs = openPrefs(save.path());
        prefs->setInt("money", 100);
        prefs->backup();
        prefs->setInt("money", 200);
    }
    Outside outside;
    const fs::path target = outside.file("elsewhere.sqlite");
    std::string bytes;
    if (c.targetBytes) {
        if (std::string(c.targetBytes) == "store") {
            openPrefs(outside.folder.path())->setInt("money", 7);
            fs::rename(outside.file("prefs.sqlite"), target);
            for (const char* left : {"prefs.sqlite-wal", "prefs.sqlite-shm", "prefs.backup.sqlite"})
                fs::remove(outside.file(left));
        } else {
            writeFile(target, c.targetBytes);
        }
        bytes = readFile(target);
    }
    const fs::path link = save.file(c.inSaveFolder);
    fs::remove(link);
    fs::create_symlink(target, link);
    Log::clear();

    {
        auto prefs = openPrefs(save.path());
        EXPECT_EQ(prefs->getInt("money", 0), c.money);
        prefs->setInt("coin", 3);
        prefs->backup();
        prefs->flush();
    }
    if (c.logLine) {
        EXPECT_TRUE(Log::contains(c.logLine)) << c.name;
        EXPECT_TRUE(Log::contains("is a symbolic link to " + target.string())) << c.name;
    }
    if (c.targetBytes) {
        expectUntouched(outside, target, bytes);
    } else {
        EXPECT_FALSE(fs::exists(target)) << "a dangling link made its target";
    }
    EXPECT_FALSE(fs::is_symlink(link)) << "the link is still in the save folder";
    EXPECT_EQ(openPrefs(save.path())->getInt("coin", 0), 3);
}

const LinkCase kLinks[] = {
    {"store to another store", "prefs.sqlite", "store", "could not be read", 100},
    {"store to an empty file", "prefs.sqlite", "", "could not be read", 100},
    {"store dangling", "prefs.sqlite", nullptr, "could not be read", 100},
    {"log to a file", "prefs.sqlite-wal", "someone's notes", "the save store's log", 200},
    {"log dangling", "prefs.sqlite-wal", nullptr, "the save store's log", 200},
    {"index to a file", "prefs.sqlite-shm", "someone's notes", "the save store's index", 200},
    {"backup to a store", "prefs.backup.sqlite", "store", "the backup", 200},
    {"backup copy to a file", "prefs.backup.sqlite.tmp", "someone's notes", nullptr, 200},
};

INSTANTIATE_TEST_SUITE_P(Links, LinkTest, ::testing::ValuesIn(kLinks), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (c == ' ' || c == '\'') c = '_';
    return name;
});

// A -wal or -shm that is a folder made every open fail ("unable to open database file") and the
// game play on the older backup; it is moved aside, named, and the file's own values go on.
TEST(SqlitePrefsStoreDisk, CompanionThatIsAFolderIsMovedAsideAndTheFileUsed) {
    for (const char* companion : {"prefs.sqlite-wal", "prefs.sqlite-shm"}) {
        SCOPED_TRACE(companion);
        SaveFolder save;
        {
            auto prefs = openPrefs(save.path());
            prefs->setInt("money", 100);
            prefs->backup();
            prefs->setInt("money", 200);
        }
        fs::remove(save.file(companion));
        fs::create_directories(save.file(companion) / "inside");
        Log::clear();
        EXPECT_EQ(openPrefs(save.path())->getInt("money", 0), 200);
        EXPECT_TRUE(Log::contains("it is a folder, not a file"));
        EXPECT_EQ(save.filesStartingWith(std::string(companion) + ".broken-").size(), 1u);
    }
}

// Links on the way to the save folder are the player's choice and work as the folder would.
TEST(SqlitePrefsStoreDisk, SaveFolderReachedThroughALinkWorks) {
    SaveFolder save;
    fs::create_directories(save.file("real"));
    fs::create_directory_symlink(save.file("real"), save.file("via"));
    openPrefs(save.file("via"))->setInt("money", 9);
    Log::clear();
    EXPECT_EQ(openPrefs(save.file("via"))->getInt("money", 0), 9);
    EXPECT_FALSE(Log::contains("[prefs]"));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(save.file("real") / "prefs.sqlite")));
}

}  // namespace
}  // namespace platform
