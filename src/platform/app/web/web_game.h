#pragma once
// The game as the page plays it: sound through emscripten's OpenAL (Web Audio), web addresses in
// a new tab, the browser's language and vibration, the store and the settings in the browser's
// storage, downloads through the browser, the simulated rewarded videos (the page draws their
// overlay), and the best run kept in the browser's storage.
#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/app/game/game.h"
#include "platform/app/replay/best_run.h"
#include "platform/app/web/browser_storage.h"
#include "platform/services/simulated_rewarded_video.h"

namespace platform::web {

class WebGame {
public:
    WebGame(const std::filesystem::path& assetsDir, const std::filesystem::path& saveDir,
            std::uint64_t seed);

    game::Game& game() { return *game_; }
    SimulatedRewardedVideo& ads() { return *ads_; }
    replay::BestRunKeeper& bestRun() { return *bestRun_; }
    // Keeps the settings file in the browser's storage (after the quality changed).
    void keepSettings();

private:
    LocalStorage storage_;
    SimulatedRewardedVideo* ads_ = nullptr;     // owned by the game
    replay::BestRunKeeper* bestRun_ = nullptr;  // likewise
    std::unique_ptr<game::Game> game_;
};

}  // namespace platform::web
