#pragma once
// A kept run shown in the window or the page: a game of its own (replay_game.h) fed the recorded
// input in real time, drawn by its own renderer under
// the replay overlay. The player's game and save folder are left as they are; after the last
// recorded frame the game on screen goes on without input until the viewer leaves.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/replay/replay_game.h"
#include "platform/app/replay/replayer.h"
#include "platform/render/renderer.h"

namespace platform::sdl {

class ReplayShow {
public:
    ReplayShow(replay::Recording run, const std::filesystem::path& assets,
               const std::vector<std::filesystem::path>& fonts, int qualityLevel);
    // False, with `error`, when the run's level cannot be opened.
    bool open(std::string& error);

    // The recorded frames due after `realSeconds` more of real time.
    void advance(double realSeconds);
    void draw(int width, int height);
    bool hitsClose(Vec2 point, Vec2 screen) const;

private:
    std::filesystem::path assets_;
    std::string badge_;
    replay::ReplayGame app_;
    replay::Playback playback_;
    render::Renderer renderer_;
    double due_ = 0;  // real time not yet played
};

}  // namespace platform::sdl
