#include "platform/app/sdl/play.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <optional>

#include "platform/app/headless/paths.h"
#include "platform/app/headless/scenario.h"
#include "platform/app/save_dir.h"
#include "platform/app/sdl/desktop_game.h"
#include "platform/app/sdl/sdl_window.h"
#include "platform/app/sdl/size_option.h"
#include "platform/app/sdl/video_overlay.h"
#include "platform/core/log.h"
#include "platform/prefs/prefs.h"
#include "platform/render/offscreen_context.h"
#include "platform/render/pointer_router.h"
#include "platform/render/renderer.h"
#include "platform/render/texture_files.h"

namespace platform::window {
namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

std::uint64_t clockSeed() {
    return static_cast<std::uint64_t>(Clock::now().time_since_epoch().count());
}

// The window's events as the game takes them.
class WindowInput {
public:
    WindowInput(SdlWindow& window, DesktopGame& game, render::Renderer& renderer)
        : window_(window), game_(game), renderer_(renderer), router_(game.engine()) {}

    bool quit() const { return quit_; }
    bool paused() const { return minimised_ || !focused_; }

    void handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT:
                quit_ = true;
                break;
            case SDL_WINDOWEVENT:
                windowEvent(e.window);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                key(e.key);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                    break;
                pointer(e.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up,
                        window_.toPixels(float(e.button.x), float(e.button.y)), false);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                pointer(Phase::Move, window_.toPixels(float(e.motion.x), float(e.motion.y)), false);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION:
                finger(e.tfinger, e.type);
                break;
            default:
                break;
        }
    }

    // Once per frame, before it: the held steering keys and the drag of a held press.
    void beforeFrame(double realDt) {
        const float direction = float(right_) - float(left_);
        router_.steer(direction, static_cast<float>(realDt), renderer_.layout());
        router_.beforeFrame();
    }

    std::optional<ShowingVideo> video() const { return game_.app().ads().showing(); }

private:
    enum class Phase { Down, Move, Up };

    void windowEvent(const SDL_WindowEvent& w) {
        switch (w.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
                minimised_ = true;
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
                minimised_ = false;
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                focused_ = true;
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                focused_ = false;
                letGo();
                game_.engine().prefs().flush();  // the player may not come back
                break;
            case SDL_WINDOWEVENT_LEAVE:
                router_.leave();
                break;
            default:
                break;
        }
    }

    void letGo() {
        router_.cancel();
        left_ = right_ = false;
        if (backHeld_) game_.engine().queueBack(false);
        backHeld_ = false;
    }

    void key(const SDL_KeyboardEvent& k) {
        const bool down = k.type == SDL_KEYDOWN;
        switch (k.keysym.sym) {
            case SDLK_ESCAPE:
            case SDLK_AC_BACK:
                if (down != backHeld_) game_.engine().queueBack(down);
                backHeld_ = down;
                break;
            case SDLK_LEFT:
            case SDLK_a:
                left_ = down;
                break;
            case SDLK_RIGHT:
            case SDLK_d:
                right_ = down;
                break;
            case SDLK_F11:
                if (down && !k.repeat) window_.toggleFullscreen();
                break;
            default:
                break;
        }
    }

    void finger(const SDL_TouchFingerEvent& f, Uint32 type) {
        if (type == SDL_FINGERDOWN && finger_) return;  // one finger is the pointer
        if (type != SDL_FINGERDOWN && finger_ != f.fingerId) return;
        const Vec2 size = window_.drawableSize();
        const Vec2 p{f.x * size.x, (1 - f.y) * size.y};
        if (type == SDL_FINGERDOWN) finger_ = f.fingerId;
        if (type == SDL_FINGERUP) finger_.reset();
        pointer(type == SDL_FINGERDOWN ? Phase::Down
                : type == SDL_FINGERUP ? Phase::Up
                                       : Phase::Move,
                p, true);
    }

    void pointer(Phase phase, Vec2 p, bool touch) {
        if (const auto showing = video()) {  // a video covers the game and takes the pointer
            const VideoOverlay overlay(*showing, window_.drawableSize());
            if (phase == Phase::Up && overlay.hitsClose(p)) game_.app().ads().closeEarly();
            return;
        }
        const render::UiLayout& layout = renderer_.layout();
        switch (phase) {
            case Phase::Down:
                router_.pointerDown(p, layout, touch);
                break;
            case Phase::Move:
                router_.pointerMove(p, layout);
                break;
            case Phase::Up:
                router_.pointerUp(p, layout, touch);
                break;
        }
    }

    SdlWindow& window_;
    DesktopGame& game_;
    render::Renderer& renderer_;
    render::PointerRouter router_;
    bool quit_ = false, minimised_ = false, focused_ = true;
    bool left_ = false, right_ = false, backHeld_ = false;
    std::optional<SDL_FingerID> finger_;
};

struct Totals {
    long frames = 0;
    double renderMs = 0, frameSeconds = 0;
    long drawCalls = 0;
};

int noDisplay(const std::string& why) {
    std::fprintf(stderr,
                 "runner play: no display to open a window on (%s); `runner autoplay` plays "
                 "headless and `runner shot` renders pictures offscreen\n",
                 why.c_str());
    return 1;
}

}  // namespace

int play(const app::Args& args) {
    const auto started = Clock::now();
    const app::CommandLine line(
        args, {{"--save-dir", "--size", "--frames", "--level", "--shot"}, {"--fullscreen"}, 0});
    const PixelSize size = sizeOption(line);
    const auto frameLimit = line.integer("--frames", 1, 1 << 30);
    const int level = line.integer("--level", 0, headless::kMaxLevelIndex).value_or(0);
    const auto shotFile = line.text("--shot");
    if (shotFile && !frameLimit) throw app::UsageError{"--shot FILE.png needs --frames N"};
    const auto saveDir = app::saveDirFrom(line);
    if (!saveDir.dir) {
        std::fprintf(stderr, "runner play: %s\n", saveDir.error.c_str());
        return 2;
    }
    std::string error;
    auto window = SdlWindow::open({size.width, size.height, line.has("--fullscreen")}, error);
    if (!window) return noDisplay(error);
    Log::setEcho(true);

    headless::HeadlessOptions options;
    options.saveDir = *saveDir.dir;
    options.seed = clockSeed();
    DesktopGame game(options);
    const auto assets = game.app().assetsDir();
    render::installTextureFolder(assets / "textures");
    render::Renderer renderer(
        assets, render::findFonts({headless::executablePath().parent_path() / "assets" / "fonts",
                                   assets / "fonts"}));
    Device& device = game.app().device();
    renderer.setQualityLevel(device.qualityLevel());
    device.onQualityChanged([&renderer](int level) { renderer.setQualityLevel(level); });
    if (!game.engine().loadLevelNow(level, &error)) {
        std::fprintf(stderr, "runner play: level %d cannot be opened: %s\n", level, error.c_str());
        return 2;
    }

    WindowInput input(*window, game, renderer);
    Totals totals;
    auto last = Clock::now();
    bool wasPaused = false;
    while (!input.quit() && (!frameLimit || totals.frames < *frameLimit)) {
        SDL_Event e;
        if (input.paused()) {
            if (!wasPaused) {
                Log::write("window", "paused while the window is away");
                game.setSilenced(true);
            }
            wasPaused = true;
            if (SDL_WaitEventTimeout(&e, 250)) input.handle(e);
            continue;
        }
        while (SDL_PollEvent(&e)) input.handle(e);
        if (input.paused()) continue;
        const auto now = Clock::now();
        // After a pause the game goes on where it was, not where the clock went.
        const double dt = wasPaused ? 1.0 / 60 : std::chrono::duration<double>(now - last).count();
        last = now;
        if (wasPaused) game.setSilenced(false);
        wasPaused = false;

        const Vec2 pixels = window->drawableSize();
        game.engine().setScreenSize(pixels);
        input.beforeFrame(dt);
        game.frame(dt);
        renderer.render(game.engine(), int(pixels.x), int(pixels.y));
        if (const auto video = input.video()) {
            const VideoOverlay overlay(*video, pixels);
            renderer.renderOverlay(overlay.items(), int(pixels.x), int(pixels.y));
        }
        if (shotFile && totals.frames + 1 == *frameLimit &&
            !render::writePng(*shotFile, int(pixels.x), int(pixels.y),
                              render::readPixels(0, int(pixels.x), int(pixels.y))))
            std::fprintf(stderr, "runner play: cannot write %s\n", shotFile->c_str());
        window->swap();
        if (totals.frames == 0)
            Log::write("window", "first frame shown " + std::to_string(secondsSince(started)) +
                                     " s after start");
        ++totals.frames;
        totals.renderMs += renderer.stats().cpuMilliseconds;
        totals.drawCalls += renderer.stats().drawCalls;
        totals.frameSeconds += dt;
    }
    if (frameLimit && totals.frames > 0)
        std::printf(
            "[window] %ld frames, %.1f frames/s, %.1f draw calls and %.2f ms of rendering "
            "per frame\n",
            totals.frames, totals.frames / std::max(totals.frameSeconds, 1e-9),
            double(totals.drawCalls) / totals.frames, totals.renderMs / totals.frames);
    return 0;
}

}  // namespace platform::window
