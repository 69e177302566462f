#pragma once
// The game without a window: the engine with its store, services and levels, driven frame by
// frame by `runner sim` and `runner autoplay`.
#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/services/curl_downloader.h"
#include "platform/services/device.h"
#include "platform/services/settings.h"
#include "platform/services/simulated_rewarded_video.h"
#include "platform/services/web_browser.h"

namespace platform::levelfile {
class FileLevelSource;
}

namespace platform::headless {

struct HeadlessOptions {
    std::filesystem::path saveDir;    // must exist (see prepareSaveDir); empty: nothing is saved
    std::filesystem::path assetsDir;  // empty: findAssetsDir()
    std::uint64_t seed = 1;
};

class HeadlessApp {
public:
    explicit HeadlessApp(const HeadlessOptions& options);
    ~HeadlessApp();  // everything the game wrote is on disk when this returns
    HeadlessApp(const HeadlessApp&) = delete;
    HeadlessApp& operator=(const HeadlessApp&) = delete;

    // One frame of `realDt` seconds: the services' callbacks first (between frames), then the
    // engine's frame, then the store's persistence tick.
    void frame(double realDt);

    Engine& engine() { return *engine_; }
    SimulatedRewardedVideo& ads() { return ads_; }
    HeadlessDevice& device() { return device_; }
    RecordingBrowser& browser() { return browser_; }
    Audio& audio() { return *audio_; }
    Settings& settings() { return settings_; }
    platform::levelfile::FileLevelSource& levels() { return *levels_; }
    const std::filesystem::path& assetsDir() const { return assetsDir_; }

private:
    std::filesystem::path assetsDir_;
    // Services outlive the engine: its scripts leave their listener lists as they go.
    Settings settings_;
    HeadlessDevice device_;
    SimulatedRewardedVideo ads_;
    RecordingBrowser browser_;
    CurlDownloader downloader_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<platform::levelfile::FileLevelSource> levels_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace platform::headless
