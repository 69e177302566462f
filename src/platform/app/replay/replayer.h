#pragma once
// Plays recorded input into a game: each frame's events through the same InputDriver the front
// ends use, against the screen as the last frame left it, then the frame with its recorded time
// step. `runner sim` plays recordings with it, and the window and the browser show a kept run.
#include <cstdint>
#include <optional>
#include <span>

#include "platform/app/game/game.h"
#include "platform/app/replay/input_driver.h"
#include "platform/app/replay/recording.h"
#include "platform/app/replay/recording_json.h"

namespace platform::replay {

class Replayer {
public:
    // Made before the recording's level opens: seeds each opening as the recorder did and, for
    // a recording that begins in the middle of a game, sets the clocks and the input state as
    // they were there.
    Replayer(game::Game& game, SimulatedRewardedVideo& ads, std::uint64_t seed,
             const std::optional<Resume>& resume);
    Replayer(const Replayer&) = delete;
    Replayer& operator=(const Replayer&) = delete;

    // One frame of `milliseconds` after `events` (all of them for this frame, in order).
    void frame(std::uint32_t milliseconds, std::span<const InputEvent> events);
    // Every frame of an `input` step.
    void play(const InputChunk& chunk);

private:
    game::Game& game_;
    Engine& engine_;
    InputDriver driver_;
    UiLayout layout_;  // as the window would have drawn the last frame
};

// A whole recording, frame by frame (the window and the browser show one this way).
class Playback {
public:
    // Opens the recording's level on `game`, which must be fresh (nothing opened yet, the
    // store holding nothing): writes the recording's store values first. False, with `error`,
    // when the level cannot be opened.
    Playback(game::Game& game, SimulatedRewardedVideo& ads, Recording recording);
    bool open(std::string& error);

    bool done() const { return next_ >= recording_.frames(); }
    const Recording& recording() const { return recording_; }
    std::uint64_t frame() const { return next_; }
    // The next recorded frame's time step, in seconds.
    double nextStep() const;
    // Plays the next recorded frame.
    void playNext();

private:
    game::Game& game_;
    Recording recording_;
    Replayer replayer_;
    std::uint64_t next_ = 0;
    std::size_t nextEvent_ = 0;
};

// Writes the store's values of a recording's start (or any list of entries).
void writePrefs(Engine& engine, const std::vector<PrefsEntry>& entries);

}  // namespace platform::replay
