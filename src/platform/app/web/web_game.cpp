/*
 * Assembles the game from the browser's backends and keeps its settings file in the browser's
 * storage between visits.
 */
#include "platform/app/web/web_game.h"

#include "platform/app/web/web_downloader.h"
#include "platform/app/web/web_prefs_store.h"
#include "platform/app/web/web_services.h"
#include "platform/app/web/web_settings.h"
#include "platform/audio/openal/openal_backend.h"

namespace platform::web {

WebGame::WebGame(const std::filesystem::path& assetsDir, const std::filesystem::path& saveDir,
                 std::uint64_t seed) {
    // This comes before loadSettings, which is given the same saveDir.
    restoreSettingsFile(storage_, saveDir / Settings::kFileName);
    game::Backends b;
    b.audio = std::make_unique<OpenAlBackend>();
    b.browser = std::make_unique<TabBrowser>();
    b.settings = game::Game::loadSettings(assetsDir, saveDir);
    // The device gets a plain pointer to the settings, so they are created before it; moving b
    // later leaves their address unchanged.
    b.device = std::make_unique<BrowserDevice>(b.settings.get());
    b.store = std::make_unique<WebPrefsStore>(std::make_unique<LocalStorage>());
    b.downloader = std::make_unique<WebDownloader>();
    // The pointer is kept now, because b is given away on the next line.
    ads_ = game::install(b.ads, std::make_unique<SimulatedRewardedVideo>());
    game_ = std::make_unique<game::Game>(game::GameSetup{assetsDir, {assetsDir / "audio"}, seed},
                                         std::move(b));
}

void WebGame::keepSettings() {
    keepSettingsFile(storage_, game_->settings().file());
}

}  // namespace platform::web
