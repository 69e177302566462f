/*
 * Builds the backends the desktop window plays with and hands them to the game in one move.
 * Settings are loaded before the device, which takes a pointer to them. An empty save folder
 * switches the store to memory and marks it with a save problem instead of failing.
 */
#include "platform/app/sdl/desktop_game.h"

#include "platform/app/game/paths.h"
#include "platform/audio/openal/openal_backend.h"
#include "platform/prefs/memory_prefs_store.h"
#include "platform/prefs/sqlite_prefs_store.h"
#include "platform/services/curl_downloader.h"
#include "platform/services/device.h"
#include "platform/services/web_browser.h"

namespace platform::sdl {

DesktopGame::DesktopGame(const std::filesystem::path& saveDir, std::uint64_t seed) {
    const auto assets = game::findAssetsDir();
    game::Backends b;
    b.audio = std::make_unique<OpenAlBackend>();
    b.browser = std::make_unique<SystemBrowser>();
    b.settings = game::Game::loadSettings(assets, saveDir);
    b.device = std::make_unique<SystemDevice>(b.settings.get());
    // No folder: playing without saving, the values in memory, and the save notice says so.
    if (saveDir.empty()) {
        auto kept = std::make_shared<MemoryPrefsStore::Contents>();
        kept->problem = SaveProblem::Other;
        b.store = std::make_unique<MemoryPrefsStore>(kept);
    } else {
        b.store = std::make_unique<SqlitePrefsStore>(saveDir);
    }
    b.downloader = std::make_unique<CurlDownloader>();
    // install() returns a plain pointer to the object it puts into `b`. Moving `b` into the game
    // changes the owner, not the address, so ads_ and bestRun_ stay good as long as game_ lives.
    ads_ = game::install(b.ads, std::make_unique<SimulatedRewardedVideo>());
    bestRun_ = game::install(b.replays,
                             std::make_unique<replay::BestRunKeeper>(replay::bestRunFile(saveDir)));
    game_ = std::make_unique<game::Game>(game::GameSetup{assets, game::audioFolders(assets), seed},
                                         std::move(b));
}

}  // namespace platform::sdl
