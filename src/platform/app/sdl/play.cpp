#include "platform/app/sdl/play.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "platform/app/game/paths.h"
#include "platform/app/save_dir.h"
#include "platform/app/sdl/desktop_game.h"
#include "platform/app/sdl/log_file.h"
#include "platform/app/sdl/sdl_window.h"
#include "platform/app/sdl/size_option.h"
#include "platform/app/sdl/video_overlay.h"
#include "platform/base/log.h"
#include "platform/input/pointer_router.h"
#include "platform/prefs/prefs.h"
#include "platform/render/offscreen_context.h"
#include "platform/render/renderer.h"
#include "platform/render/texture_files.h"

namespace platform::sdl {
namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

// Every game a new course: the wall clock, not the time since the machine started.
std::uint64_t clockSeed() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// The window's events as the game takes them.
class WindowInput {
public:
    WindowInput(SdlWindow& window, DesktopGame& desktop, render::Renderer& renderer)
        : window_(window),
          engine_(desktop.game().engine()),
          ads_(desktop.ads()),
          renderer_(renderer),
          router_(engine_) {}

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

    std::optional<ShowingVideo> video() const { return ads_.showing(); }

private:
    using Phase = PointerPhase;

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
                engine_.prefs().flush();  // the player may not come back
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
        if (backHeld_) engine_.queueBack(false);
        backHeld_ = false;
    }

    void key(const SDL_KeyboardEvent& k) {
        const bool down = k.type == SDL_KEYDOWN;
        switch (k.keysym.sym) {
            case SDLK_ESCAPE:
            case SDLK_AC_BACK:
                if (down != backHeld_) engine_.queueBack(down);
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
        routePointer(phase, p, touch, window_.drawableSize(), ads_, router_, renderer_.layout());
    }

    SdlWindow& window_;
    Engine& engine_;
    SimulatedRewardedVideo& ads_;
    render::Renderer& renderer_;
    PointerRouter router_;
    bool quit_ = false, minimised_ = false, focused_ = true;
    bool left_ = false, right_ = false, backHeld_ = false;
    std::optional<SDL_FingerID> finger_;
};

struct PlayOptions {
    PixelSize size;
    bool fullscreen = false;
    int level = 0;
    std::optional<int> frames;
    std::optional<std::string> shot;
    std::filesystem::path saveDir;
    std::optional<std::uint64_t> seed;  // the same seed plays the same course again
    bool echoLog = false;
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

// Throws app::UsageError for a bad command line; nullopt (said on stderr) without a save folder.
std::optional<PlayOptions> readOptions(const app::Args& args) {
    const app::CommandLine line(
        args, {{"--save-dir", "--size", "--frames", "--level", "--shot", "--seed"},
               {"--fullscreen", "--log"},
               0});
    PlayOptions o;
    o.size = sizeOption(line);
    o.fullscreen = line.has("--fullscreen");
    o.frames = line.integer("--frames", 1, 1 << 30);
    o.level = line.integer("--level", 0, game::kMaxLevelIndex).value_or(0);
    o.shot = line.text("--shot");
    o.seed = line.seed("--seed");
    o.echoLog = line.has("--log");
    if (o.shot && !o.frames) throw app::UsageError{"--shot FILE.png needs --frames N"};
    const auto saveDir = app::saveDirFrom(line);
    if (!saveDir.dir) {
        std::fprintf(stderr, "runner play: %s\n", saveDir.error.c_str());
        return std::nullopt;
    }
    if (!saveDir.notice.empty()) std::fprintf(stderr, "runner play: %s\n", saveDir.notice.c_str());
    o.saveDir = *saveDir.dir;
    return o;
}

// The window's frames until it is closed (or has shown the frames asked for).
class Session {
public:
    Session(const PlayOptions& options, SdlWindow& window, DesktopGame& desktop,
            render::Renderer& renderer, LogFile& log, Clock::time_point started)
        : options_(options),
          window_(window),
          log_(log),
          game_(desktop.game()),
          renderer_(renderer),
          input_(window, desktop, renderer),
          started_(started) {}

    void run() {
        while (!input_.quit() && (!options_.frames || totals_.frames < *options_.frames)) {
            if (input_.paused()) {
                waitWhilePaused();
                continue;
            }
            SDL_Event e;
            while (SDL_PollEvent(&e)) input_.handle(e);
            if (!input_.paused()) frame();
            log_.drain();
        }
        if (options_.frames && totals_.frames > 0) report();
    }

private:
    void waitWhilePaused() {
        if (!paused_) {
            Log::write("window", "paused while the window is away");
            game_.setSilenced(true);
        }
        paused_ = true;
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, 250)) input_.handle(e);
    }

    void frame() {
        const auto now = Clock::now();
        // After a pause the game goes on where it was, not where the clock went.
        const double dt = paused_ ? 1.0 / 60 : std::chrono::duration<double>(now - last_).count();
        last_ = now;
        if (paused_) game_.setSilenced(false);
        paused_ = false;

        const Vec2 pixels = window_.drawableSize();
        const int w = int(pixels.x), h = int(pixels.y);
        game_.engine().setScreenSize(pixels);
        input_.beforeFrame(dt);
        game_.frame(dt);
        adaptScale(dt);
        renderer_.render(game_.engine(), w, h);
        if (const auto video = input_.video()) {
            const VideoOverlay overlay(*video, pixels, &game_.engine());
            renderer_.renderOverlay(overlay.items(), w, h);
        }
        if (options_.shot && totals_.frames + 1 == *options_.frames &&
            !render::writePng(*options_.shot, w, h, render::readPixels(0, w, h)))
            std::fprintf(stderr, "runner play: cannot write %s\n", options_.shot->c_str());
        window_.swap();
        if (totals_.frames == 0)
            Log::write("window", "first frame shown " + std::to_string(secondsSince(started_)) +
                                     " s after start");
        ++totals_.frames;
        totals_.renderMs += renderer_.stats().cpuMilliseconds;
        totals_.drawCalls += renderer_.stats().drawCalls;
        totals_.frameSeconds += dt;
    }

    // While frames come slowly the 3D picture is drawn smaller; a new quality starts at its own
    // size again.
    void adaptScale(double dt) {
        if (const int level = game_.device().qualityLevel(); level != quality_) {
            quality_ = level;
            adaptive_.reset();
        }
        adaptive_.frame(dt);
        renderer_.setAdaptiveScale(adaptive_.factor());
    }

    void report() const {
        const double n = double(totals_.frames);
        const render::PictureSize world = renderer_.stats().world;
        std::printf(
            "[window] %ld frames, %.1f frames/s, %.1f draw calls and %.2f ms of rendering "
            "per frame; the last drew the world at %dx%d\n",
            totals_.frames, n / std::max(totals_.frameSeconds, 1e-9), double(totals_.drawCalls) / n,
            totals_.renderMs / n, world.width, world.height);
    }

    const PlayOptions& options_;
    SdlWindow& window_;
    LogFile& log_;
    game::Game& game_;
    render::Renderer& renderer_;
    WindowInput input_;
    Clock::time_point started_;
    Clock::time_point last_ = Clock::now();
    bool paused_ = false;
    Totals totals_;
    render::AdaptiveScale adaptive_;
    int quality_ = -1;
};

}  // namespace

int play(const app::Args& args) {
    const auto started = Clock::now();
    const auto options = readOptions(args);
    if (!options) return 2;
    std::string error;
    auto window =
        SdlWindow::open({options->size.width, options->size.height, options->fullscreen}, error);
    if (!window) return noDisplay(error);
    LogFile log(options->saveDir / "drift-runner.log", options->echoLog);
    Log::write("window",
               "the diagnostic log is in " + log.path().string() + " (--log prints it here too)");
    const std::uint64_t seed = options->seed.value_or(clockSeed());
    Log::write("window", "seed " + std::to_string(seed) + " (--seed " + std::to_string(seed) +
                             " plays this course again)");

    DesktopGame desktop(options->saveDir, seed);
    game::Game& game = desktop.game();
    const auto assets = game.assetsDir();
    render::installTextureFolder(assets / "textures");
    render::Renderer renderer(
        assets, render::findFonts(
                    {game::executablePath().parent_path() / "assets" / "fonts", assets / "fonts"}));
    Device& device = game.device();
    renderer.setResolutionScales(game.settings().resolutionScales());
    renderer.setQualityLevel(device.qualityLevel());
    device.onQualityChanged([&renderer](int level) { renderer.setQualityLevel(level); });
    if (!game.engine().loadLevelNow(options->level, &error)) {
        std::fprintf(stderr, "runner play: level %d cannot be opened: %s\n", options->level,
                     error.c_str());
        return 2;
    }
    Session(*options, *window, desktop, renderer, log, started).run();
    device.onQualityChanged({});  // the renderer goes first
    return 0;
}

}  // namespace platform::sdl
