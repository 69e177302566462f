/*
 * Builds an engine with silent audio and simulated services, and drives it one frame at a time.
 * The engine receives plain pointers to services that the app owns as members, so those have to
 * exist before it and outlast it. Saves reach disk on level loads, in the per-frame tick and on
 * destruction.
 */
#include "platform/app/headless/headless_app.h"

#include "platform/app/headless/paths.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/levelfile/file_level_source.h"
#include "platform/prefs/prefs.h"
#include "platform/prefs/sqlite_prefs_store.h"

namespace platform::headless {

// Members initialise in the order of their declaration: the settings need assetsDir_, and the
// device takes the address of the settings.
HeadlessApp::HeadlessApp(const HeadlessOptions& options)
    : assetsDir_(options.assetsDir.empty() ? findAssetsDir() : options.assetsDir),
      settings_(Settings::load(assetsDir_ / Settings::kFileName, options.saveDir)),
      device_(&settings_),
      audio_(
          std::make_unique<Audio>(std::make_unique<NullAudioBackend>(), audioFolders(assetsDir_))),
      levels_(std::make_unique<platform::levelfile::FileLevelSource>(assetsDir_)),
      engine_(std::make_unique<Engine>()) {
    Services& services = engine_->services();
    services.ads = &ads_;
    services.downloader = &downloader_;
    services.browser = &browser_;
    services.device = &device_;
    services.audio = audio_.get();
    services.settings = &settings_;
    services.assets = assetsDir_;
    engine_->random().seed(options.seed);
    engine_->setLevelSource(levels_.get());
    if (!options.saveDir.empty())
        engine_->prefs().attach(std::make_unique<SqlitePrefsStore>(options.saveDir));
    // A level load is a moment the player expects to be saved, and a known good state to keep.
    engine_->onLevelLoaded([this](int) {
        // Flushed first, so the pending values are written before the backup is asked for.
        engine_->prefs().flush();
        engine_->prefs().backup();
    });
}

HeadlessApp::~HeadlessApp() {
    engine_->prefs().flush();
    engine_.reset();
}

void HeadlessApp::frame(double realDt) {
    ads_.update(realDt);
    audio_->update(realDt);
    engine_->frame(realDt);
    engine_->prefs().tick();
}

}  // namespace platform::headless
