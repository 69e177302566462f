#pragma once
// The game as the window plays it: the headless game (engine, store, levels, simulated videos)
// with the desktop's sound (OpenAL), web browser and locale.
#include <memory>

#include "platform/app/headless/headless_app.h"
#include "platform/audio/audio.h"
#include "platform/services/web_browser.h"

namespace platform::sdl {

class DesktopGame {
public:
    explicit DesktopGame(const headless::HeadlessOptions& options);
    ~DesktopGame();
    DesktopGame(const DesktopGame&) = delete;
    DesktopGame& operator=(const DesktopGame&) = delete;

    void frame(double realDt);
    // Quiet while the window is away; the game's own master volume is kept.
    void setSilenced(bool silenced);
    Engine& engine() { return app_->engine(); }
    headless::HeadlessApp& app() { return *app_; }

private:
    // The sound outlives the engine: its audio sources let go of it as the level goes.
    SystemBrowser browser_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<headless::HeadlessApp> app_;
};

}  // namespace platform::sdl
