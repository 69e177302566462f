// The game killed at random moments while it writes: the store must always reopen, hold values
// written together, and lose no more than the last moments before the kill.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <optional>
#include <random>

#include "platform/base/log.h"
#include "platform/prefs/prefs.h"
#include "platform/prefs/sqlite_prefs_store.h"
#include "prefs_test_support.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;
using testing_support::openPrefs;
using testing_support::SaveFolder;

// Every change is in the file within 0.25 s; the rest is slack for a loaded machine.
constexpr auto kLostWindowBound = std::chrono::milliseconds(600);

// What the child reports after handing a value to the store: the value and when.
struct Record {
    int32_t counter;
    int64_t handedAt;  // steady clock, nanoseconds; the same clock in both processes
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
        const Record record{counter, Clock::now().time_since_epoch().count()};
        if (write(recordFd, &record, sizeof record) != sizeof record) _exit(3);
        if (frame == 100) prefs->flush();
        if (frame == 200) prefs->backup();
        usleep(1000);
    }
}

// Collects the child's records until the deadline (or, with no deadline, until it is gone).
void readRecords(int fd, std::optional<Clock::time_point> until, std::vector<Record>& records,
                 std::string& partial) {
    for (;;) {
        int timeoutMs = -1;
        if (until) {
            const auto left = *until - Clock::now();
            if (left <= Clock::duration::zero()) return;
            timeoutMs =
                static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
        }
        pollfd watch{fd, POLLIN, 0};
        if (poll(&watch, 1, timeoutMs) <= 0) continue;
        char buffer[4096];
        const ssize_t got = read(fd, buffer, sizeof buffer);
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

struct Round {
    std::vector<Record> records;
    Clock::time_point killedAt;
};

Round runAndKill(const std::filesystem::path& dir, Clock::duration lifetime) {
    int fds[2];
    if (pipe(fds) != 0) ADD_FAILURE() << "pipe failed";
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        writeForever(dir, fds[1]);
    }
    close(fds[1]);
    Round round;
    std::string partial;
    readRecords(fds[0], Clock::now() + lifetime, round.records, partial);
    kill(child, SIGKILL);
    round.killedAt = Clock::now();
    int status = 0;
    waitpid(child, &status, 0);
    readRecords(fds[0], std::nullopt, round.records, partial);
    close(fds[0]);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child died on its own";
    return round;
}

TEST(SqlitePrefsStoreKill, KilledWriterLeavesAConsistentRecentStore) {
    SaveFolder save;
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> longLife(900, 1200), shortLife(0, 150);
    int32_t previous = 0;
    for (int round = 0; round < 6; ++round) {
        const int lifetimeMs = round % 2 == 0 ? longLife(random) : shortLife(random);
        SCOPED_TRACE("round " + std::to_string(round) + ", killed after " +
                     std::to_string(lifetimeMs) + " ms");
        const Round run = runAndKill(save.path(), std::chrono::milliseconds(lifetimeMs));
        Log::clear();

        const auto prefs = openPrefs(save.path());
        EXPECT_FALSE(Log::contains("could not be read")) << "the store must stay readable";
        const int32_t counter = prefs->getInt("counter", 0);
        if (counter > 0) {
            EXPECT_EQ(prefs->find("check"), PrefValue::ofFloat(checkOf(counter)))
                << "values written in one frame are saved together";
        }
        EXPECT_GE(counter, previous) << "a later run lost what an earlier one saved";
        const int32_t lastHanded = run.records.empty() ? previous : run.records.back().counter;
        EXPECT_LE(counter, lastHanded + 1) << "the store holds a value never written";
        for (const Record& record : run.records) {
            if (record.counter != counter + 1) continue;
            const auto lostFor = run.killedAt - Clock::time_point(Clock::duration(record.handedAt));
            EXPECT_LE(lostFor, kLostWindowBound)
                << "value " << record.counter << " was handed over "
                << std::chrono::duration_cast<std::chrono::milliseconds>(lostFor).count()
                << " ms before the kill and is lost";
        }
        previous = counter;
    }
    EXPECT_GT(previous, 0) << "no round saved anything";
}

}  // namespace
}  // namespace platform
