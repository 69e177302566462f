#include "platform/app/sdl/desktop_game.h"

#include "platform/app/headless/paths.h"
#include "platform/audio/openal/openal_backend.h"
#include "platform/prefs/prefs.h"

namespace platform::sdl {

DesktopGame::DesktopGame(const headless::HeadlessOptions& options) {
    const auto assets = options.assetsDir.empty() ? headless::findAssetsDir() : options.assetsDir;
    audio_ =
        std::make_unique<Audio>(std::make_unique<OpenAlBackend>(), headless::audioFolders(assets));
    app_ = std::make_unique<headless::HeadlessApp>(options);
    Services& services = app_->engine().services();
    services.audio = audio_.get();
    services.browser = &browser_;
    app_->device().setSystemLanguage(languageFromEnvironment());
}

DesktopGame::~DesktopGame() {
    app_.reset();
}

void DesktopGame::frame(double realDt) {
    app_->frame(realDt);
    audio_->update(realDt);
}

void DesktopGame::setSilenced(bool silenced) {
    audio_->backend().setMasterVolume(silenced ? 0 : audio_->masterVolume());
}

}  // namespace platform::sdl
