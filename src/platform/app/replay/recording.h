#pragma once
// A game as it was played: how it began (seed, device, the store's values, and for a run kept
// from the middle of a session the clock and the count of levels opened before it) and every
// input a front end gave it, with the frame it came in and each frame's time step. Played into a
// game of the same start, the same input gives the same game, frame for frame
// (docs/scenarios.md, "Recordings").
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/math.h"
#include "platform/core/time.h"
#include "platform/prefs/prefs_value.h"
#include "platform/services/device.h"
#include "platform/services/rewarded_video.h"

namespace platform::replay {

inline constexpr int kFormatVersion = 1;
// A frame's time step is kept in whole milliseconds: front ends step the game that way.
inline constexpr std::uint32_t kMaxFrameMilliseconds = 60000;

struct InputEvent {
    enum class Kind {
        Down,    // the pointer goes down at `at` (`touch`: a finger, which has no hover)
        Move,    // the pointer moves to `at`
        Up,      // the pointer comes up at `at`
        Leave,   // the pointer left the screen
        Cancel,  // the front end lost focus: everything held is let go
        Back,    // the back key goes `down` or up
        Steer,   // the steering keys now hold `steer` (-1 left, 0 none, 1 right)
        Video,   // the video on screen ended with `video`
        Screen,  // the screen is now `at` pixels (width, height)
    };
    std::uint64_t frame =
        0;  // delivered before this frame runs (counted from the recording's start)
    Kind kind = Kind::Move;
    Vec2 at{};
    bool touch = false;
    bool down = false;
    int steer = 0;
    AdResult video = AdResult::Finished;
};

// Where a recording that begins in the middle of a session picks up.
struct Resume {
    Time clock;                    // the engine's clocks as the level began to open
    std::uint64_t levelLoads = 0;  // levels opened before (each opening draws its own course)
    Vec2 pointer{};                // where the pointer stood
    int steer = 0;                 // the steering keys held
};

// What a recording checks where it was made: the level after a frame, and at the end the store.
struct Checkpoint {
    std::uint64_t afterFrame = 0;  // frames run before the check
    int level = 0;
    std::vector<PrefsEntry> prefs;  // only at the end: the whole store
};

struct Recording {
    std::string by;  // the front end that made it: "window", "browser", "headless"
    std::uint64_t seed = 1;
    int level = 0;
    SystemLanguage language = SystemLanguage::English;
    Vec2 screen{540, 960};  // pixels, at the start
    std::optional<Resume> resume;
    std::vector<PrefsEntry> prefs;  // the whole store at the start
    std::vector<std::uint32_t> frameMilliseconds;
    std::vector<InputEvent> events;  // in the order they came, frames ascending
    std::vector<Checkpoint> checks;  // frames ascending; the last holds the store

    std::uint64_t frames() const { return frameMilliseconds.size(); }
};

// The seed of the course the `loads`-th level opening of a game seeded `seed` draws (from 0).
std::uint64_t visitSeed(std::uint64_t seed, std::uint64_t loads);

// A pointer position as front ends hand it on: to an eighth of a pixel, which a float and its
// shortest decimal both hold exactly.
Vec2 snapToEighth(Vec2 p);

}  // namespace platform::replay
