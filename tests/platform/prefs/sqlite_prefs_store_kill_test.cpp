// The game killed at random moments while it writes: the store must always reopen, hold values
// written together, keep every save asked for, and lose no more than the last frames before the
// kill.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <limits>
#include <random>

#include "platform/base/log.h"
#include "platform/prefs/prefs.h"
#include "platform/prefs/sqlite_prefs_store.h"
#include "prefs_test_support.h"

namespace platform {
namespace {

using testing_support::openPrefs;
using testing_support::SaveFolder;

// The kill moments are drawn from this seed, so a failure repeats; the failure message names it.
constexpr std::mt19937::result_type kSeed = 20240611;
// The store commits what it was handed within a fraction of a second; each frame of the child
// takes at least a millisecond, so this many frames are far more than that, with slack for a
// loaded machine. The long rounds outlast it past the last save asked for (frame 200), so a store
// that saved only when asked would fail.
constexpr int32_t kMostFramesLost = 1000;

// What the child reports after each frame: the counter it handed to the store, and whether the
// frame also asked the store to save at once (flush or backup).
struct Record {
    int32_t counter;
    int32_t saved;
};

float checkOf(int32_t counter) {
    return static_cast<float>(counter) + 0.5f;
}

// The child: a frame loop that writes a counter and its check value in each frame. Early on it
// saves as a level load does; after that only the background writer saves.
[[noreturn]] void writeForever(const std::filesystem::path& dir, int recordFd) {
    auto prefs = openPrefs(dir);
    int32_t counter = prefs->getInt("counter", 0);
    for (int frame = 1;; ++frame) {
        ++counter;
        prefs->setInt("counter", counter);
        prefs->setFloat("check", checkOf(counter));
        prefs->tick();
        if (frame == 100) prefs->flush();
        if (frame == 200) prefs->backup();
        const Record record{counter, frame == 100 || frame == 200};
        if (write(recordFd, &record, sizeof record) != sizeof record) _exit(3);
        usleep(1000);
    }
}

// Collects the child's records until it has `wanted` of them, or until it is gone.
void readRecords(int fd, std::size_t wanted, std::vector<Record>& records, std::string& partial) {
    while (records.size() < wanted) {
        char buffer[sizeof(Record) * 64];
        // Never more than the records still wanted, so the kill comes right after the last one.
        const std::size_t left = wanted - records.size();
        const std::size_t room = left >= sizeof buffer / sizeof(Record)
                                     ? sizeof buffer - partial.size()
                                     : left * sizeof(Record) - partial.size();
        const ssize_t got = read(fd, buffer, room);
        if (got <= 0) return;
        partial.append(buffer, static_cast<std::size_t>(got));
        while (partial.size() >= sizeof(Record)) {
            Record record;
            std::memcpy(&record, partial.data(), sizeof record);
            records.push_back(record);
            partial.erase(0, sizeof record);
        }
    }
}

// Runs the child until it has reported `frames` frames, then kills it; returns every record it
// wrote, those after the kill moment too.
std::vector<Record> runAndKill(const std::filesystem::path& dir, std::size_t frames) {
    int fds[2];
    if (pipe(fds) != 0) ADD_FAILURE() << "pipe failed";
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        writeForever(dir, fds[1]);
    }
    close(fds[1]);
    std::vector<Record> records;
    std::string partial;
    readRecords(fds[0], frames, records, partial);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    readRecords(fds[0], std::numeric_limits<std::size_t>::max(), records, partial);
    close(fds[0]);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child died on its own";
    return records;
}

TEST(SqlitePrefsStoreKill, KilledWriterLeavesAConsistentRecentStore) {
    SCOPED_TRACE("kill moments drawn from seed " + std::to_string(kSeed));
    SaveFolder save;
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<std::size_t> longLife(1300, 1700), shortLife(0, 150);
    int32_t previous = 0;
    for (int round = 0; round < 6; ++round) {
        const std::size_t frames = round % 2 == 0 ? longLife(random) : shortLife(random);
        SCOPED_TRACE("round " + std::to_string(round) + ", killed after " + std::to_string(frames) +
                     " frames");
        const std::vector<Record> records = runAndKill(save.path(), frames);
        Log::clear();

        const auto prefs = openPrefs(save.path());
        EXPECT_FALSE(Log::contains("could not be read")) << "the store must stay readable";
        const int32_t counter = prefs->getInt("counter", 0);
        if (counter > 0) {
            EXPECT_EQ(prefs->find("check"), PrefValue::ofFloat(checkOf(counter)))
                << "values written in one frame are saved together";
        }
        EXPECT_GE(counter, previous) << "a later run lost what an earlier one saved";
        const int32_t lastHanded = records.empty() ? previous : records.back().counter;
        EXPECT_LE(counter, lastHanded + 1) << "the store holds a value never written";
        for (const Record& record : records) {
            if (record.saved) {
                EXPECT_GE(counter, record.counter) << "a save the game asked for is lost";
            }
        }
        EXPECT_LE(lastHanded - counter, kMostFramesLost)
            << "the store lost the last " << lastHanded - counter << " frames before the kill";
        previous = counter;
    }
    EXPECT_GT(previous, 0) << "no round saved anything";
}

}  // namespace
}  // namespace platform
