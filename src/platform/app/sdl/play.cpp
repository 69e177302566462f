/*
 * Runs the game in a window, from the command line to the exit code. play() reads the options,
 * opens the window, builds log, game, renderer and recorder, and lets a Session loop until the
 * window closes or the asked number of frames is shown. WindowInput turns SDL events into calls on
 * the recorder, which also takes each frame's time step, so the session can be written out as a
 * scenario afterwards. While a best run is on screen, Session sends events and frames to the
 * replay and the game stands still.
 */
#include "platform/app/sdl/play.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "platform/app/game/paths.h"
#include "platform/app/replay/files.h"
#include "platform/app/replay/recorder.h"
#include "platform/app/replay/recording_json.h"
#include "platform/app/save_dir.h"
#include "platform/app/sdl/desktop_game.h"
#include "platform/app/sdl/log_file.h"
#include "platform/app/sdl/replay_show.h"
#include "platform/app/sdl/save_notice.h"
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

// SIGUSR1 asks for a picture of the screen in --shot's file (scripts that look at the window).
std::atomic<bool> pictureAsked{false};

// A signal handler may do very little, so it only raises a flag; show() writes the picture with
// the next frame and clears the flag. Several signals before that frame give one picture, and one
// that comes while the window is paused waits for the first frame after it.
void askForPicture(int) {
    pictureAsked = true;
}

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
    WindowInput(SdlWindow& window, DesktopGame& desktop, render::Renderer& renderer,
                replay::Recorder& recorder)
        : window_(window),
          engine_(desktop.game().engine()),
          ads_(desktop.ads()),
          renderer_(renderer),
          recorder_(recorder) {}

    bool quit() const { return quit_; }
    // Minimised and unfocused are tracked apart because SDL reports them apart: a restored window
    // still waits until it has the focus. focused_ starts true, so the game runs before any focus
    // event has come.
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
                // SDL also reports touches as mouse events under SDL_TOUCH_MOUSEID. They are
                // dropped here and for motion, since the finger events already carry them and a
                // tap would otherwise press twice.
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

    // One frame of the game, with the held steering keys and the drag of a held press.
    void frame(double realDt, Vec2 pixels) {
        // Steering is -1 for left, 1 for right and 0 for neither or both. The layout is the one of
        // the last picture drawn, which is what the player was looking at when the input was made.
        recorder_.frame(realDt, pixels, int(right_) - int(left_), renderer_.layout());
    }

    std::optional<ShowingVideo> video() const { return ads_.showing(); }

    // Lets go of everything held (the window lost focus, a replay takes the screen).
    void letGo() {
        recorder_.cancel(renderer_.layout());
        left_ = right_ = false;
        // The recorder hears a release only if it heard the press, so presses and releases stay
        // paired.
        if (backHeld_) recorder_.back(false);
        backHeld_ = false;
    }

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
                recorder_.leave(renderer_.layout());
                break;
            default:
                break;
        }
    }

    void key(const SDL_KeyboardEvent& k) {
        const bool down = k.type == SDL_KEYDOWN;
        switch (k.keysym.sym) {
            case SDLK_ESCAPE:
            case SDLK_AC_BACK:
                // Only changes pass, so key repeat sends nothing more. The release of the Escape
                // press that closed a replay is dropped too: that press went to showEvent and
                // backHeld_ was never set.
                if (down != backHeld_) recorder_.back(down);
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
        // An empty finger_ is unequal to every id, so moves and lifts without a tracked press stop
        // here, as do those of a second finger.
        if (type != SDL_FINGERDOWN && finger_ != f.fingerId) return;
        const Vec2 size = window_.drawableSize();
        // SDL gives finger positions as fractions of the window with y growing downwards; the game
        // wants pixels with y growing upwards. On a 540 by 960 drawable, (0.5, 0.25) becomes (270,
        // 720).
        const Vec2 p{f.x * size.x, (1 - f.y) * size.y};
        if (type == SDL_FINGERDOWN) finger_ = f.fingerId;
        if (type == SDL_FINGERUP) finger_.reset();
        pointer(type == SDL_FINGERDOWN ? Phase::Down
                : type == SDL_FINGERUP ? Phase::Up
                                       : Phase::Move,
                p, true);
    }

    void pointer(Phase phase, Vec2 p, bool touch) {
        using Kind = replay::InputEvent::Kind;
        const Kind kind = phase == Phase::Down ? Kind::Down
                          : phase == Phase::Up ? Kind::Up
                                               : Kind::Move;
        recorder_.pointer(kind, p, touch, renderer_.layout());
    }

    SdlWindow& window_;
    Engine& engine_;
    SimulatedRewardedVideo& ads_;
    render::Renderer& renderer_;
    replay::Recorder& recorder_;
    bool quit_ = false, minimised_ = false, focused_ = true;
    bool left_ = false, right_ = false, backHeld_ = false;
    std::optional<SDL_FingerID> finger_;
};

// The command line as checked by readOptions(). Without `frames` the game runs until the window is
// closed, and an empty saveDir means playing without saving. Session keeps a reference to it, so
// it has to outlive the session.
struct PlayOptions {
    PixelSize size;
    bool fullscreen = false;
    int level = 0;
    std::optional<int> frames;
    std::optional<std::string> shot;
    std::filesystem::path saveDir;
    std::optional<std::uint64_t> seed;  // the same seed plays the same course again
    bool echoLog = false;
    std::optional<std::filesystem::path> record;  // the game is written there as a scenario
};

// Sums over the frames shown, turned into averages only in report(). `frames` is also the number
// of the frame being made, counted from 0, and what --frames is compared with.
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
        args, {{"--save-dir", "--size", "--frames", "--level", "--shot", "--seed", "--record"},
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
    if (const auto record = line.text("--record")) o.record = *record;
    if (o.shot && !o.frames) throw app::UsageError{"--shot FILE.png needs --frames N"};
    // The handler is set only when there is a file to write to. Without --shot, SIGUSR1 keeps its
    // default action, which ends the process.
    if (o.shot) std::signal(SIGUSR1, askForPicture);
    const auto saveDir = app::saveDirFrom(line);
    // What counts here is whether a path is present, not whether it is empty: no path ends the
    // command, while an empty one goes on without saving and the notice below says why.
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
            render::Renderer& renderer, LogFile& log, replay::Recorder& recorder,
            std::vector<std::filesystem::path> fonts, Clock::time_point started)
        : options_(options),
          window_(window),
          log_(log),
          desktop_(desktop),
          recorder_(recorder),
          fonts_(std::move(fonts)),
          game_(desktop.game()),
          renderer_(renderer),
          input_(window, desktop, renderer, recorder),
          started_(started) {}

    // Each turn either waits, while the window is away, or takes all pending events and then makes
    // one frame. Paused turns add nothing to totals_.frames, so --frames counts frames really
    // shown. show_ is looked at again for every event because leaveShow() can clear it in the
    // middle of the queue, and the events after that belong to the game. paused() is asked a
    // second time because one of those events may have taken the focus away.
    void run() {
        while (!input_.quit() && (!options_.frames || totals_.frames < *options_.frames)) {
            if (input_.paused()) {
                waitWhilePaused();
                continue;
            }
            SDL_Event e;
            while (SDL_PollEvent(&e)) show_ ? showEvent(e) : input_.handle(e);
            if (!input_.paused()) show_ ? showFrame() : frame();
            log_.drain();
        }
        if (options_.frames && totals_.frames > 0) report();
    }

private:
    void waitWhilePaused() {
        // Logged and silenced once per pause, not on every turn of the wait. paused_ stays set
        // until the next frame() of the game, which turns the sound back on.
        if (!paused_) {
            Log::write("window", "paused while the window is away");
            game_.setSilenced(true);
        }
        paused_ = true;
        SDL_Event e;
        // Waiting up to 250 ms for an event keeps an idle window from spinning the processor. One
        // event is handled per turn, then run() checks again whether to quit or go on.
        if (SDL_WaitEventTimeout(&e, 250)) input_.handle(e);
    }

    // One frame of the game. The input and time step go in first, then the best run is brought up
    // to date and a wish to watch it is answered, and only then is the picture drawn and shown. If
    // watch() puts a replay up, this frame is still finished as the game's; the replay takes over
    // on the next turn of run().
    void frame() {
        const auto now = Clock::now();
        // After a pause the game goes on where it was, not where the clock went.
        const double dt = paused_ ? 1.0 / 60 : std::chrono::duration<double>(now - last_).count();
        last_ = now;
        if (paused_) game_.setSilenced(false);
        paused_ = false;

        const Vec2 pixels = window_.drawableSize();
        const int w = int(pixels.x), h = int(pixels.y);
        input_.frame(dt, pixels);
        // Comes before the render so that a changed scale already holds for this picture.
        adaptScale(dt);
        desktop_.bestRun().afterFrame(recorder_);
        if (auto best = desktop_.bestRun().takeWatchRequest()) watch(std::move(*best));
        renderer_.render(game_.engine(), w, h);
        // The video overlay and the save notice exclude each other: while a video shows, the
        // notice is not drawn.
        if (const auto video = input_.video()) {
            const VideoOverlay overlay(*video, pixels, &game_.engine());
            renderer_.renderOverlay(overlay.items(), w, h);
        } else {
            saveNotice_.draw(renderer_, game_.engine(), w, h);
        }
        show(w, h);
        countFromLoad();
        if (totals_.frames == 0)
            Log::write("window", "first frame shown " + std::to_string(secondsSince(started_)) +
                                     " s after start");
        ++totals_.frames;
        totals_.renderMs += renderer_.stats().cpuMilliseconds;
        totals_.drawCalls += renderer_.stats().drawCalls;
        totals_.frameSeconds += dt;
    }

    // A level loaded in this frame, which drew it first (and made ready what it draws): the
    // game's clock goes on from the moment it showed, not from before the load.
    void countFromLoad() {
        // Compares the engine's load count with the last one seen, so it catches a load from any
        // cause. Called after the swap: if loading and drawing took 0.8 s, the next time step
        // starts at the swap's end instead of including those 0.8 s.
        const std::uint64_t loads = game_.engine().levelLoads();
        if (loads == loadsDrawn_) return;
        loadsDrawn_ = loads;
        last_ = Clock::now();
    }

    // The picture drawn goes on screen (and into --shot's file when it is the last one asked for).
    void show(int w, int h) {
        // totals_.frames is raised only after this call, hence the + 1: with --frames 60 the
        // picture is written while the count is 59.
        const bool last = options_.frames && totals_.frames + 1 == *options_.frames;
        // The pixels are read before the swap, because the back buffer's content is undefined
        // after it. A picture that cannot be written is reported and the game goes on.
        if (options_.shot && (last || pictureAsked.exchange(false)) &&
            !render::writePng(*options_.shot, w, h, render::readPixels(0, w, h)))
            std::fprintf(stderr, "runner play: cannot write %s\n", options_.shot->c_str());
        window_.swap();
    }

    // The best run on screen instead of the game, which stands still and silent until the viewer
    // leaves with the back key or the close button.
    void watch(replay::Recording best) {
        // Held keys are let go first, since their releases will go to showEvent(), which drops
        // them; the game would otherwise come back still steering.
        input_.letGo();
        auto show = std::make_unique<ReplayShow>(std::move(best), game_.assetsDir(), fonts_,
                                                 game_.device().qualityLevel());
        std::string error;
        // The replay stays in a local until it has opened. On failure show_ is still empty and the
        // sound untouched, so the game simply plays on.
        if (!show->open(error)) {
            Log::write("replay", "the best run cannot be shown: " + error);
            return;
        }
        Log::write("replay",
                   "showing the best run from window frame " + std::to_string(totals_.frames));
        game_.setSilenced(true);
        show_ = std::move(show);
    }

    void leaveShow() {
        show_.reset();
        game_.setSilenced(false);
        // Borrows the way back from a pause: the next frame() takes a step of 1/60 s instead of
        // the whole time spent watching.
        paused_ = true;  // the game goes on where it was, not where the clock went
        Log::write("replay", "back from the best run");
    }

    // While a replay shows, the window's own events still count; of the player's input only the
    // back key and a lift on the close button reach it, and nothing reaches the game.
    void showEvent(const SDL_Event& e) {
        const Vec2 pixels = window_.drawableSize();
        switch (e.type) {
            // Quit and window events still go through input_, because run() asks it for quit() and
            // paused() during a replay as well. Losing the focus therefore also flushes the game's
            // store.
            case SDL_QUIT:
            case SDL_WINDOWEVENT:
                input_.handle(e);
                break;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
                    leaveShow();
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT &&
                    show_->hitsClose(window_.toPixels(float(e.button.x), float(e.button.y)),
                                     pixels))
                    leaveShow();
                break;
            case SDL_FINGERUP:
                // The same turn from fractions to upward pixels as in WindowInput::finger(), so
                // the close button is tested in the coordinates the mouse branch uses.
                if (show_->hitsClose({e.tfinger.x * pixels.x, (1 - e.tfinger.y) * pixels.y},
                                     pixels))
                    leaveShow();
                break;
            default:
                break;
        }
    }

    // Steps the replay by real time and leaves the game, its recorder and the adaptive scale
    // alone. These frames count towards --frames, and show() can write them to --shot's file.
    void showFrame() {
        const auto now = Clock::now();
        const double dt = std::chrono::duration<double>(now - last_).count();
        last_ = now;
        const Vec2 pixels = window_.drawableSize();
        show_->advance(dt);
        show_->draw(int(pixels.x), int(pixels.y));
        show(int(pixels.x), int(pixels.y));
        ++totals_.frames;
        totals_.frameSeconds += dt;
    }

    // While frames come slowly the 3D picture is drawn smaller; a new quality starts at its own
    // size again.
    void adaptScale(double dt) {
        // quality_ starts at -1, so the first frame normally takes this branch and begins from a
        // fresh scale.
        if (const int level = game_.device().qualityLevel(); level != quality_) {
            quality_ = level;
            adaptive_.reset();
        }
        adaptive_.frame(dt);
        renderer_.setAdaptiveScale(adaptive_.factor());
    }

    void report() const {
        // run() calls this only after at least one frame, so dividing by n is sound; the time gets
        // a floor of its own against zero. 120 frames in 2 s print as 60.0 frames/s.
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
    DesktopGame& desktop_;
    replay::Recorder& recorder_;
    std::vector<std::filesystem::path> fonts_;
    std::unique_ptr<ReplayShow> show_;
    game::Game& game_;
    SaveNotice saveNotice_;
    render::Renderer& renderer_;
    WindowInput input_;
    Clock::time_point started_;
    // Set when the session is made, after play() has opened the level, so the first time step does
    // not include the start-up.
    Clock::time_point last_ = Clock::now();
    std::uint64_t loadsDrawn_ = 0;
    bool paused_ = false;
    Totals totals_;
    render::AdaptiveScale adaptive_;
    int quality_ = -1;
};

// Returns the command's exit code: 1 when the file cannot be written, else 0 after printing how to
// play it again.
int writeRecording(const std::filesystem::path& file, const replay::Recording& recording) {
    std::string error;
    if (!replay::writeFileAtomically(file, replay::toScenarioText(recording), error)) {
        std::fprintf(stderr, "runner play: the recording cannot be written: %s\n", error.c_str());
        return 1;
    }
    std::printf(
        "[window] the game is recorded in %s (%llu frames); `runner sim %s` plays it again\n",
        file.c_str(), static_cast<unsigned long long>(recording.frames()), file.c_str());
    return 0;
}

}  // namespace

int play(const app::Args& args) {
    // Taken before anything else, so the logged time to the first frame covers the whole start,
    // options and window included.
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
    // The seed is logged even when it came from the clock, so a course can be played again without
    // having been recorded.
    const std::uint64_t seed = options->seed.value_or(clockSeed());
    Log::write("window", "seed " + std::to_string(seed) + " (--seed " + std::to_string(seed) +
                             " plays this course again)");

    DesktopGame desktop(options->saveDir, seed);
    game::Game& game = desktop.game();
    const auto assets = game.assetsDir();
    render::installTextureFolder(assets / "textures");
    const auto fonts = render::findFonts(
        {game::executablePath().parent_path() / "assets" / "fonts", assets / "fonts"});
    render::Renderer renderer(assets, fonts);
    Device& device = game.device();
    renderer.setResolutionScales(game.settings().resolutionScales());
    renderer.setQualityLevel(device.qualityLevel());
    // The callback holds a reference to the renderer, while the device belongs to `desktop`, which
    // is declared earlier and so destroyed later. It has to be taken off before the renderer goes.
    device.onQualityChanged([&renderer](int level) { renderer.setQualityLevel(level); });
    // Made before the level opens, as a Replayer is on playback, so the first opening is seeded
    // under both alike.
    replay::Recorder recorder(
        game, desktop.ads(),
        {"window", seed, options->record.has_value(), [&desktop](Vec2 at, Vec2 screen) {
             // Tells the recorder whether a point lies on the showing video's close button;
             // without a video the answer is false and no overlay is built.
             const auto video = desktop.ads().showing();
             return video && VideoOverlay(*video, screen).hitsClose(at);
         }});
    if (!game.engine().loadLevelNow(options->level, &error)) {
        std::fprintf(stderr, "runner play: level %d cannot be opened: %s\n", options->level,
                     error.c_str());
        return 2;
    }
    // The session is a temporary, so a replay still open is gone before the callback is cleared
    // and the recording written. The recorder lives on and still holds the whole game.
    Session(*options, *window, desktop, renderer, log, recorder, fonts, started).run();
    device.onQualityChanged({});  // the renderer goes first
    if (options->record) return writeRecording(*options->record, recorder.wholeGame());
    return 0;
}

}  // namespace platform::sdl
