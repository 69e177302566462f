/*
 * Fills a set of backends for play without a window and hands it to a new Game, which owns the
 * parts from then on.
 */
#include "platform/app/headless/headless_game.h"

#include "platform/app/game/paths.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/prefs/memory_prefs_store.h"
#include "platform/prefs/sqlite_prefs_store.h"
#include "platform/services/curl_downloader.h"

namespace platform::headless {

HeadlessGame::HeadlessGame(const HeadlessOptions& options) {
    // Resolved once, so settings, levels and sounds come from the same assets folder.
    const auto assets = options.assetsDir.empty() ? game::findAssetsDir() : options.assetsDir;
    game::Backends b;
    b.audio = std::make_unique<NullAudioBackend>();
    browser_ = game::install(b.browser, std::make_unique<RecordingBrowser>());
    b.settings = game::Game::loadSettings(assets, options.saveDir);
    // Needs b.settings filled first. The raw pointers stay good after std::move(b), since moving a
    // unique_ptr leaves its object where it is.
    device_ = game::install(b.device, std::make_unique<HeadlessDevice>(b.settings.get()));
    // No folder: playing without saving, the values in memory.
    if (options.saveDir.empty())
        b.store = std::make_unique<MemoryPrefsStore>();
    else
        b.store = std::make_unique<SqlitePrefsStore>(options.saveDir);
    b.downloader = std::make_unique<CurlDownloader>();
    ads_ = game::install(b.ads, std::make_unique<SimulatedRewardedVideo>());
    game_ = std::make_unique<game::Game>(
        game::GameSetup{assets, game::audioFolders(assets), options.seed}, std::move(b));
}

}  // namespace platform::headless
