// The log: the cap on the lines kept, and its settings changed while other threads write.
#include "platform/base/log.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace platform {
namespace {

class LogTest : public ::testing::Test {
protected:
    void SetUp() override { Log::clear(); }
    void TearDown() override {
        Log::setEcho(false);
        Log::setCapacity(Log::kDefaultCapacity);
        Log::clear();
    }
};

// Puts stderr aside for a test that echoes a lot.
class QuietStderr {
public:
    QuietStderr() : saved_(dup(2)) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 2);
        close(null);
    }
    ~QuietStderr() {
        dup2(saved_, 2);
        close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_;
};

TEST_F(LogTest, KeepsTheNewestLinesWithinItsCap) {
    Log::setCapacity(10);
    for (int i = 0; i < 25; ++i) Log::write("t", std::to_string(i));
    auto lines = Log::lines();
    EXPECT_LE(lines.size(), 10u);
    EXPECT_EQ(lines.back(), "[t] 24");

    // Lowering the cap drops the oldest at once.
    Log::setCapacity(1000);
    for (int i = 0; i < 40; ++i) Log::write("u", std::to_string(i));
    Log::setCapacity(4);
    lines = Log::lines();
    EXPECT_EQ(lines, (std::vector<std::string>{"[u] 36", "[u] 37", "[u] 38", "[u] 39"}));
}

// A 200 MB key once made a 200 MB line: every message is cut at a few KB, at a character's
// boundary, saying how much was left out.
TEST_F(LogTest, LongMessagesAreCutWithANote) {
    const std::string wide = "\xe8\xaf\xad";  // one character of three bytes
    std::string message;
    while (message.size() < 100000) message += wide;
    Log::write("t", message);
    const std::string line = Log::lines().at(0);
    EXPECT_LT(line.size(), Log::kMaxMessageBytes + 64);
    const std::size_t kept = Log::kMaxMessageBytes / 3 * 3;
    EXPECT_EQ(line, "[t] " + message.substr(0, kept) + " ... (" +
                        std::to_string(message.size() - kept) + " more bytes left out)");
    Log::clear();
    Log::write("t", std::string(Log::kMaxMessageBytes, 'x'));
    EXPECT_EQ(Log::lines().at(0).size(), Log::kMaxMessageBytes + 4);
}

// What the store says of the player's data survives any number of other lines; only the oldest
// lasting lines go once there are very many of them.
TEST_F(LogTest, LastingLinesOutliveTheCap) {
    Log::setCapacity(100);
    Log::writeLasting("prefs", "these changes are lost");
    for (int i = 0; i < 20000; ++i) Log::write("scoretimer", std::to_string(i));
    EXPECT_TRUE(Log::contains("[prefs] these changes are lost"));
    EXPECT_LE(Log::lines().size(), 101u);
    for (std::size_t i = 0; i < Log::kMaxLastingLines + 10; ++i)
        Log::writeLasting("prefs", "line " + std::to_string(i));
    EXPECT_FALSE(Log::contains("these changes are lost"));
    EXPECT_TRUE(Log::contains("[prefs] line " + std::to_string(Log::kMaxLastingLines + 9)));
}

TEST_F(LogTest, EchoOfOneSubsystemPrintsOnlyItsLinesAsTheyCome) {
    Log::setEcho(true, "prefs");
    ::testing::internal::CaptureStderr();
    Log::write("scoretimer", "1.0001");
    Log::write("prefs", "saving to /x works again");
    Log::write("prefsx", "not this one");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[prefs] saving to /x works again\n");
}

// The store's writer and the downloads log from their own threads while the front end turns the
// echo on and the cap changes: no line is torn and the cap holds.
TEST_F(LogTest, SettingsChangeSafelyWhileOtherThreadsWrite) {
    QuietStderr quiet;
    std::atomic<bool> stop{false};
    std::vector<std::thread> writers;
    for (int w = 0; w < 4; ++w)
        writers.emplace_back([w, &stop] {
            for (int i = 0; !stop; ++i) Log::write("w" + std::to_string(w), std::to_string(i));
        });
    for (int round = 0; round < 20000; ++round) {
        Log::setEcho(round % 2 == 0);
        Log::setCapacity(round % 3 == 0 ? 8 : 64);
        const auto lines = Log::lines();
        EXPECT_LE(lines.size(), 64u);
        for (const auto& l : lines) ASSERT_EQ(l.rfind("[w", 0), 0u) << l;
    }
    stop = true;
    for (auto& t : writers) t.join();
}

}  // namespace
}  // namespace platform
