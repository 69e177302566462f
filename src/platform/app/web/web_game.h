#pragma once
// The game as the page runs it: the engine with the browser's store, sound, downloads, tabs and
// language, the simulated rewarded videos, and the levels packed with the page.
#include <filesystem>
#include <memory>

#include "platform/app/web/browser_storage.h"
#include "platform/app/web/web_downloader.h"
#include "platform/app/web/web_services.h"
#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/services/settings.h"
#include "platform/services/simulated_rewarded_video.h"

namespace platform::levelfile {
class FileLevelSource;
}

namespace platform::web {

class WebGame {
public:
    WebGame(const std::filesystem::path& assetsDir, const std::filesystem::path& saveDir,
            std::uint64_t seed);
    ~WebGame();
    WebGame(const WebGame&) = delete;
    WebGame& operator=(const WebGame&) = delete;

    void frame(double realDt);
    // Keeps the settings file in the browser's storage (after the quality changed).
    void keepSettings();
    // Quiet while the tab is hidden; the game's own master volume is kept.
    void setSilenced(bool silenced);

    Engine& engine() { return *engine_; }
    SimulatedRewardedVideo& ads() { return ads_; }
    Device& device() { return device_; }

private:
    LocalStorage storage_;
    // Services outlive the engine: its scripts leave their listener lists as they go.
    Settings settings_;
    BrowserDevice device_;
    SimulatedRewardedVideo ads_;
    TabBrowser browser_;
    WebDownloader downloader_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<platform::levelfile::FileLevelSource> levels_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace platform::web
