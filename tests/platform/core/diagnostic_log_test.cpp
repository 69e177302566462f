// The scripts' diagnostic lines over a long run: folded and paced so the log stays readable.
#include "platform/core/diagnostic_log.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/base/log.h"

namespace platform {
namespace {

constexpr uint64_t kTenMinutes = 10 * 60 * 60;  // frames at 60 a second

class DiagnosticLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::clear();
        Log::setCapacity(1000000);
    }
    void TearDown() override {
        Log::setCapacity(Log::kDefaultCapacity);
        Log::clear();
    }
    DiagnosticLog log;
};

// A time scale that changes every frame: a line a second, each saying how many were left out.
TEST_F(DiagnosticLogTest, ALineEveryFrameIsPacedToOneASecond) {
    for (uint64_t frame = 1; frame <= kTenMinutes; ++frame)
        log.write("scoretimer", std::to_string(1 + frame * 1e-6), frame);
    const auto lines = Log::lines();
    EXPECT_LE(lines.size(), 10u * 60 + DiagnosticLog::kBurst + 1);
    EXPECT_GE(lines.size(), 10u * 60);
    EXPECT_EQ(lines.front(), "[scoretimer] 1.000001");
    EXPECT_NE(lines.back().find("lines like it left out before this one"), std::string::npos);
}

// The same line after every spawn: said once, then "... repeated N times" now and then.
TEST_F(DiagnosticLogTest, RepeatedLinesAreFolded) {
    for (uint64_t frame = 1; frame <= kTenMinutes; ++frame)
        log.write("spawnspawning", "aaaaaaaaaaaaaa0.85", frame);
    log.write("spawnspawning", "aaaaaaaaaaaaaa0.34", kTenMinutes + 1);
    const auto lines = Log::lines();
    ASSERT_EQ(lines.size(), 1 + (kTenMinutes - 1) / DiagnosticLog::kFoldEvery + 1 + 1);
    EXPECT_EQ(lines[0], "[spawnspawning] aaaaaaaaaaaaaa0.85");
    EXPECT_EQ(lines[1], "[spawnspawning] ... repeated 600 times");
    EXPECT_EQ(lines[lines.size() - 2], "[spawnspawning] ... repeated 599 times");
    EXPECT_EQ(lines.back(), "[spawnspawning] aaaaaaaaaaaaaa0.34");
}

// Lines at events (a coin, a restart) pass as they come, each script on its own allowance; the
// repeats still counted are told when the level ends.
TEST_F(DiagnosticLogTest, EventLinesPassAndRepeatsAreToldAtTheEnd) {
    for (int coin = 1; coin <= 15; ++coin) log.write("coins", std::to_string(coin), 5);
    log.write("restart", "0", 5);
    log.write("restart", "0", 6);
    log.flush();
    const auto lines = Log::lines();
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[14], "[coins] 15");
    EXPECT_EQ(lines[15], "[restart] 0");
    EXPECT_EQ(lines[16], "[restart] ... repeated once");
}

}  // namespace
}  // namespace platform
