#pragma once
// Records a game as a person plays it in a front end, while handing the input on to it. Made
// before the first level opens, it seeds each level opening's course (recording.h, visitSeed)
// and notes the store, the clocks and the input state there, so that a recording can begin at
// the start of the game or at the opening of the level now played.
//
// Time steps are kept in whole milliseconds: the recorder steps the game by the real time
// rounded so, carrying the remainder over, so the game clock keeps to the real one.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/app/game/game.h"
#include "platform/app/replay/input_driver.h"
#include "platform/app/replay/recording.h"

namespace platform::replay {

class Recorder {
public:
    struct Options {
        std::string by;          // the front end: "window", "browser"
        std::uint64_t seed = 1;  // the game's seed
        bool wholeGame = false;  // keep the game from its start (else from the last opening)
        // Whether a lift at a point closes the video on the screen (the overlay's close button).
        std::function<bool(Vec2 at, Vec2 screen)> closesVideo;
    };
    Recorder(game::Game& game, SimulatedRewardedVideo& ads, Options options);
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // The front end's input as it comes, in pixels from the bottom left. `layout`: the screen as
    // last drawn.
    void pointer(InputEvent::Kind phase, Vec2 at, bool touch, const UiLayout& layout);
    void leave(const UiLayout& layout);
    void cancel(const UiLayout& layout);
    void back(bool down);
    // One frame of `realSeconds` on a screen of `screen` pixels with the steering keys at
    // `steer` (-1, 0, 1).
    void frame(double realSeconds, Vec2 screen, int steer, const UiLayout& layout);

    std::uint64_t frames() const { return frames_; }
    // The game from its start (with Options::wholeGame), ending with a check of the store now.
    Recording wholeGame() const;
    // The game from the opening of the level now played, ending likewise.
    Recording sinceOpening() const;

private:
    struct Opening {
        std::uint64_t frame = 0;  // the frame it happened in
        int level = 0;
        Resume resume;
        Vec2 screen{};
        std::vector<PrefsEntry> prefs;
    };

    void record(InputEvent e, const UiLayout& layout);
    void opening(int level, std::uint64_t loads);
    double step(double realSeconds);
    Recording from(const Opening& start) const;
    void forgetBefore(std::uint64_t frame);

    game::Game& game_;
    Engine& engine_;
    SimulatedRewardedVideo& ads_;
    Options options_;
    InputDriver driver_;
    UiLayout noLayout_;
    Recording kept_;            // frames and events from `base_` on
    std::uint64_t base_ = 0;    // the first frame kept
    std::uint64_t frames_ = 0;  // frames run since the game started
    Opening first_, last_;
    Vec2 pointerAfterFrame_{};
    double carry_ = 0;
    int level_ = -1;
};

}  // namespace platform::replay
