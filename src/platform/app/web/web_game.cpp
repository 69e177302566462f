/*
 * Builds the browser's game by filling a set of backends and handing them to the game in one move.
 * Settings and the best run live in the site's storage: the settings file is put back from there
 * before it is loaded and copied there again by keepSettings, while the best run goes through two
 * callbacks, one to read and one to write.
 */
#include "platform/app/web/web_game.h"

#include "platform/app/web/web_downloader.h"
#include "platform/app/web/web_prefs_store.h"
#include "platform/app/web/web_services.h"
#include "platform/app/web/web_settings.h"
#include "platform/audio/openal/openal_backend.h"

namespace platform::web {
namespace {

// The best run beside the store, under a name of its own in this site's storage.
replay::BestRunStorage bestRunStorage(BrowserStorage& storage) {
    constexpr const char* kName = "drift-runner.best-run";
    return {std::string("the browser's storage (") + kName + ")",
            [&storage](std::string& error) -> std::optional<std::string> {
                // The callbacks hold the storage by reference, so it must outlive the keeper that
                // calls them.
                auto reading = storage.read(kName);
                if (reading.state == StorageReading::State::Found) {
                    if (reading.text.size() <= replay::kMaxBestRunBytes)
                        return std::move(reading.text);
                    error =
                        "it is larger than " + std::to_string(replay::kMaxBestRunBytes) + " bytes";
                } else if (reading.state == StorageReading::State::Unavailable) {
                    error = "the browser keeps no storage for this page";
                }
                // When nothing is stored yet, error stays untouched, which sets a first visit
                // apart from a refused or oversized reading.
                return std::nullopt;
            },
            [&storage](std::string_view text, std::string& error) {
                // This also fails in a tab that has handed the store to another one.
                if (storage.write(kName, std::string(text))) return true;
                error = "the browser's storage refused it (full?)";
                return false;
            }};
}

}  // namespace

WebGame::WebGame(const std::filesystem::path& assetsDir, const std::filesystem::path& saveDir,
                 std::uint64_t seed) {
    // Must come before loadSettings, which would otherwise miss the restored file.
    restoreSettingsFile(storage_, saveDir / Settings::kFileName);
    game::Backends b;
    b.audio = std::make_unique<OpenAlBackend>();
    b.browser = std::make_unique<TabBrowser>();
    b.settings = game::Game::loadSettings(assetsDir, saveDir);
    // Takes a plain pointer to the settings, so they are loaded first.
    b.device = std::make_unique<BrowserDevice>(b.settings.get());
    b.store = std::make_unique<WebPrefsStore>(std::make_unique<LocalStorage>());
    b.downloader = std::make_unique<WebDownloader>();
    ads_ = game::install(b.ads, std::make_unique<SimulatedRewardedVideo>());
    bestRun_ =
        game::install(b.replays, std::make_unique<replay::BestRunKeeper>(bestRunStorage(storage_)));
    game_ = std::make_unique<game::Game>(game::GameSetup{assetsDir, {assetsDir / "audio"}, seed},
                                         std::move(b));
}

void WebGame::keepSettings() {
    keepSettingsFile(storage_, game_->settings().file());
}

}  // namespace platform::web
