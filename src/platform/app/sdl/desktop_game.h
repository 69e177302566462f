#pragma once
// The game as the window plays it: sound through OpenAL, web addresses opened in the desktop's
// browser, the language of the process's locale, the SQLite save store, curl downloads and the
// simulated rewarded videos (the window draws their overlay), and the best run kept in the save
// folder.
#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/app/game/game.h"
#include "platform/app/replay/best_run.h"
#include "platform/services/simulated_rewarded_video.h"

namespace platform::sdl {

class DesktopGame {
public:
    // `saveDir` must exist; `seed` picks the game's random numbers.
    DesktopGame(const std::filesystem::path& saveDir, std::uint64_t seed);

    game::Game& game() { return *game_; }
    SimulatedRewardedVideo& ads() { return *ads_; }
    replay::BestRunKeeper& bestRun() { return *bestRun_; }

private:
    SimulatedRewardedVideo* ads_ = nullptr;     // owned by the game
    replay::BestRunKeeper* bestRun_ = nullptr;  // likewise
    std::unique_ptr<game::Game> game_;
};

}  // namespace platform::sdl
