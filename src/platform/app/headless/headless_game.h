#pragma once
// The headless front end: the game with no window, sound card or browser, driven frame by frame
// by `runner sim`, `runner autoplay`, `runner shot`, the tests and the benchmarks. Targets any
// machine the engine builds on; nothing is shown or heard, so input comes from scenarios or the
// autopilot. Depends on SQLite (the store) and curl (downloads).
// Backends: silent audio, the simulated rewarded videos (scenarios switch their network), a
// browser that only records the addresses it is asked to open, a device whose language the
// caller sets (English until then, whatever the machine's locale), the SQLite save store in the
// given folder, and real web downloads.
#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/app/game/game.h"
#include "platform/services/device.h"
#include "platform/services/simulated_rewarded_video.h"
#include "platform/services/web_browser.h"

namespace platform::headless {

struct HeadlessOptions {
    std::filesystem::path saveDir;    // must exist (see game::prepareSaveDir)
    std::filesystem::path assetsDir;  // empty: game::findAssetsDir()
    std::uint64_t seed = 1;
};

class HeadlessGame {
public:
    explicit HeadlessGame(const HeadlessOptions& options);

    game::Game& game() { return *game_; }
    SimulatedRewardedVideo& ads() { return *ads_; }
    HeadlessDevice& device() { return *device_; }
    RecordingBrowser& browser() { return *browser_; }

private:
    // Owned by the game, kept here with their own types.
    SimulatedRewardedVideo* ads_ = nullptr;
    HeadlessDevice* device_ = nullptr;
    RecordingBrowser* browser_ = nullptr;
    std::unique_ptr<game::Game> game_;
};

}  // namespace platform::headless
