#pragma once
// The game a front end shows a kept run with: silent, its store and settings in memory, a
// browser that opens nothing and downloads that fetch nothing, the simulated videos, and a
// device that speaks the recorded language. Nothing it does reaches the player's game, save
// folder or the network.
#include <filesystem>
#include <memory>

#include "platform/app/game/game.h"
#include "platform/app/replay/recording.h"
#include "platform/services/device.h"
#include "platform/services/simulated_rewarded_video.h"

namespace platform::replay {

struct ReplayGame {
    std::unique_ptr<game::Game> game;
    SimulatedRewardedVideo* ads = nullptr;  // owned by the game
};

ReplayGame makeReplayGame(const std::filesystem::path& assets, const Recording& run);

}  // namespace platform::replay
