#pragma once
#include <cstdint>

namespace platform {

// The clocks of the game. Game time and frame time follow the time scale; a frame's real
// duration is capped at a third of a second so that a stall does not teleport the runner.
struct Time {
    static constexpr double kMaxFrameSeconds = 1.0 / 3.0;

    double time = 0;          // game clock: scaled seconds since the game started
    double unscaledTime = 0;  // real seconds since the game started
    float deltaTime = 0;      // frame time: scaled duration of the last frame
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    uint64_t frameCount = 0;

    void advance(double realDt);
};

}  // namespace platform
