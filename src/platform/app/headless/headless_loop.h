#pragma once
// The headless game loop of `runner autoplay` (and of anything else that plays without a
// window): frames of a fixed real length until the game clock has advanced far enough.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace platform::game {
class Game;
}

namespace platform::headless {

struct LoopReport {
    std::uint64_t frames = 0;
    double gameSeconds = 0;  // how far the game clock advanced
    double wallSeconds = 0;  // how long the frames took to compute
    std::size_t liveObjects = 0;
    bool clockStalled = false;  // stopped by the frame limit before the game clock got there
};

// Called before each frame, e.g. by an autopilot that decides what to press.
using FrameHook = std::function<void(game::Game&)>;

// Runs frames of `dt` real seconds until the game clock has advanced `gameSeconds`. A clock that
// stands still (time scale 0) stops the loop after max(1e6, 10 * gameSeconds / dt) frames.
LoopReport runFor(game::Game& game, double gameSeconds, double dt,
                  const FrameHook& beforeFrame = {});

// "600 frames, 10.0 game s in 0.05 s (12000 frames/s), 42 live objects"
std::string summary(const LoopReport& report);

}  // namespace platform::headless
