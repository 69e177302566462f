/*
 * Plays a game for a stretch of its own clock, as fast as the machine allows, and reports what
 * that took.
 */
#include "platform/app/headless/headless_loop.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "platform/app/game/game.h"

namespace platform::headless {
namespace {

constexpr double kMinFrameLimit = 1e6;
// Absorbs rounding in the summed clock: ten steps of 0.1 add up to just under 1, which without the
// slack would cost an eleventh frame.
constexpr double kClockSlack = 1e-6;

}  // namespace

LoopReport runFor(game::Game& game, double gameSeconds, double dt, const FrameHook& beforeFrame) {
    LoopReport report;
    const double start = game.engine().time().time;
    // For 60 s at dt 0.02 the product is 30000, so the floor of 1e6 applies; for 10000 s it is
    // 5000000.
    const auto limit = static_cast<std::uint64_t>(std::max(kMinFrameLimit, 10 * gameSeconds / dt));
    const auto wallStart = std::chrono::steady_clock::now();
    while (game.engine().time().time - start < gameSeconds - kClockSlack) {
        if (report.frames == limit) {
            report.clockStalled = true;
            break;
        }
        if (beforeFrame) beforeFrame(game);
        game.frame(dt);
        ++report.frames;
    }
    // The time spent in `beforeFrame` counts too.
    report.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    report.gameSeconds = game.engine().time().time - start;
    report.liveObjects = game.engine().objectCount();
    return report;
}

std::string summary(const LoopReport& r) {
    // A run too short for the clock to measure gives a rate of 0 instead of a division by zero.
    const double rate = r.wallSeconds > 0 ? static_cast<double>(r.frames) / r.wallSeconds : 0;
    char line[160];
    std::snprintf(line, sizeof line,
                  "%llu frames, %.1f game s in %.2f s (%.0f frames/s), %zu live objects",
                  static_cast<unsigned long long>(r.frames), r.gameSeconds, r.wallSeconds, rate,
                  r.liveObjects);
    return line;
}

}  // namespace platform::headless
