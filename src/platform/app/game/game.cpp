#include "platform/app/game/game.h"

#include <stdexcept>

#include "platform/levelfile/file_level_source.h"
#include "platform/prefs/prefs.h"

namespace platform::game {
namespace {

// A front end that forgets a part should hear which, not crash on the first frame that uses it.
Backends checked(Backends b) {
    const char* missing = !b.audio        ? "audio"
                          : !b.browser    ? "browser"
                          : !b.settings   ? "settings"
                          : !b.device     ? "device"
                          : !b.store      ? "store"
                          : !b.downloader ? "downloader"
                          : !b.ads        ? "ads"
                                          : nullptr;
    if (missing) throw std::invalid_argument(std::string("the game needs a backend: ") + missing);
    if (!b.replays) b.replays = std::make_unique<NoReplays>();
    return b;
}

}  // namespace

Game::Game(const GameSetup& setup, Backends backends)
    : assetsDir_(setup.assetsDir),
      backends_(checked(std::move(backends))),
      audio_(std::make_unique<Audio>(std::move(backends_.audio), setup.soundFolders)),
      levels_(std::make_unique<platform::levelfile::FileLevelSource>(assetsDir_)),
      engine_(std::make_unique<Engine>()) {
    Services& services = engine_->services();
    services.ads = backends_.ads.get();
    services.downloader = backends_.downloader.get();
    services.browser = backends_.browser.get();
    services.device = backends_.device.get();
    services.audio = audio_.get();
    services.settings = backends_.settings.get();
    services.replays = backends_.replays.get();
    services.assets = assetsDir_;
    engine_->random().seed(setup.seed);
    engine_->setLevelSource(levels_.get());
    engine_->prefs().attach(std::move(backends_.store));
    // A level load is a moment the player expects to be saved, and a known good state to keep.
    engine_->onLevelLoaded([this](int) {
        engine_->prefs().flush();
        engine_->prefs().backup();
    });
}

Game::~Game() {
    engine_->prefs().flush();
    engine_.reset();
}

std::unique_ptr<Settings> Game::loadSettings(const std::filesystem::path& assetsDir,
                                             const std::filesystem::path& saveDir) {
    return std::make_unique<Settings>(Settings::load(assetsDir / Settings::kFileName, saveDir));
}

void Game::frame(double realDt) {
    backends_.ads->update(realDt);
    audio_->update(realDt);
    // A full-screen video pauses the game as a phone does: no frame, no input, no clock, and the
    // time scale stays what the scripts set. Callbacks arrive between frames as ever.
    if (backends_.ads->isShowing())
        engine_->discardQueuedInput();
    else
        engine_->frame(realDt);
    engine_->prefs().tick();
}

void Game::setSilenced(bool silenced) {
    audio_->backend().setMasterVolume(silenced ? 0 : audio_->masterVolume());
}

}  // namespace platform::game
