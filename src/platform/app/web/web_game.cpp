#include "platform/app/web/web_game.h"

#include "platform/app/web/browser_storage.h"
#include "platform/app/web/web_prefs_store.h"
#include "platform/app/web/web_settings.h"
#include "platform/audio/openal/openal_backend.h"
#include "platform/levelfile/file_level_source.h"
#include "platform/prefs/prefs.h"

namespace platform::web {
namespace {

Settings loadSettings(BrowserStorage& storage, const std::filesystem::path& assetsDir,
                      const std::filesystem::path& saveDir) {
    restoreSettingsFile(storage, saveDir / Settings::kFileName);
    return Settings::load(assetsDir / Settings::kFileName, saveDir);
}

}  // namespace

WebGame::WebGame(const std::filesystem::path& assetsDir, const std::filesystem::path& saveDir,
                 std::uint64_t seed)
    : settings_(loadSettings(storage_, assetsDir, saveDir)),
      device_(&settings_),
      audio_(std::make_unique<Audio>(std::make_unique<OpenAlBackend>(),
                                     std::vector<std::filesystem::path>{assetsDir / "audio"})),
      levels_(std::make_unique<platform::levelfile::FileLevelSource>(assetsDir)),
      engine_(std::make_unique<Engine>()) {
    Services& services = engine_->services();
    services.ads = &ads_;
    services.downloader = &downloader_;
    services.browser = &browser_;
    services.device = &device_;
    services.audio = audio_.get();
    services.settings = &settings_;
    services.assets = assetsDir;
    engine_->random().seed(seed);
    engine_->setLevelSource(levels_.get());
    engine_->prefs().attach(std::make_unique<WebPrefsStore>(std::make_unique<LocalStorage>()));
    // A level load is a moment the player expects to be saved, and a known good state to keep.
    engine_->onLevelLoaded([this](int) {
        engine_->prefs().flush();
        engine_->prefs().backup();
    });
}

WebGame::~WebGame() {
    engine_->prefs().flush();
    engine_.reset();
}

void WebGame::frame(double realDt) {
    ads_.update(realDt);
    audio_->update(realDt);
    engine_->frame(realDt);
    engine_->prefs().tick();
}

void WebGame::keepSettings() {
    keepSettingsFile(storage_, settings_.file());
}

void WebGame::setSilenced(bool silenced) {
    audio_->backend().setMasterVolume(silenced ? 0 : audio_->masterVolume());
}

}  // namespace platform::web
