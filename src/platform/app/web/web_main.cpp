// The browser front end: the game as a web page, compiled to WebAssembly by emscripten.
//
// Targets: any browser with WebGL 2 and WebAssembly, phones first (touch, portrait and
// landscape, the device pixel ratio), desktops too (mouse, arrow keys, Escape).
// Limits: one thread; the frame loop is the browser's animation frame, so a hidden tab gets no
// frames (and the game is paused and silent until it shows again); sound starts with the first
// tap or click (browsers keep audio off until then); the back gesture is the browser's history
// back, which the page catches while it keeps one entry of its own; the store lives in the
// browser's storage for this site (docs/web.md says what the browser may still lose), and only
// the tab that owns it runs the game (page/tabs.js; a tab that hands it over stops for good).
// Dependencies: emscripten's HTML5, WebGL 2, OpenAL (Web Audio) and fetch APIs; the page, its
// loader and its offline worker (page/); the assets packed into runner.data and mounted at
// /assets.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/app/replay/recording_json.h"
#include "platform/app/sdl/replay_show.h"
#include "platform/app/sdl/save_notice.h"
#include "platform/app/sdl/video_overlay.h"
#include "platform/app/web/web_game.h"
#include "platform/app/web/web_input.h"
#include "platform/app/web/web_probe.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/prefs/prefs.h"
#include "platform/render/renderer.h"
#include "platform/render/texture_files.h"
#include "run/autopilot/autopilot.h"

namespace platform::web {
namespace {

constexpr const char* kCanvas = "#canvas";
const std::filesystem::path kAssets = "/assets";
const std::filesystem::path kSaveDir = "/save";

// The page's own glue: the browser's back and the first frame's signal to the loader.
EM_JS(void, drift_page_ready, (), {
    if (typeof window.driftPageReady == "function") window.driftPageReady();
});

// The game's log goes to the console only with ?log in the address: its scripts write lines every
// frame, and a console that takes them all slows the page down. window.drift.log() reads it.
EM_JS(int, drift_page_wants_log, (),
      { return new URLSearchParams(window.location.search).has("log") ? 1 : 0; });

// ?pixelRatio=R in the address draws at most R pixels per CSS pixel (0: no limit asked).
EM_JS(double, drift_page_pixel_ratio_limit, (), {
    var limit = Number(new URLSearchParams(window.location.search).get("pixelRatio"));
    return limit > 0 ? limit : 0;
});

// ?autopilot in the address: the game's own player steers every run and restarts after a crash,
// for checks in the browser that need a run to go on for a long while.
EM_JS(int, drift_page_wants_autopilot, (),
      { return new URLSearchParams(window.location.search).has("autopilot") ? 1 : 0; });

// Browsers keep sound off until a tap, a click or a key; emscripten's OpenAL waits for
// touchstart, which Chrome does not count as one. Every later gesture tries again, which costs
// nothing once the sound runs. window.drift.audioState() tells how it stands.
EM_JS(void, drift_page_unlock_audio, (), {
    function audio() {
        return typeof AL != "undefined" && AL.currentCtx ? AL.currentCtx.audioCtx : null;
    }
    function resume() {
        var context = audio();
        if (context && context.state == "suspended") context.resume();
    }
    [ "touchend", "pointerup", "click", "keydown" ].forEach(
        function(name) { document.addEventListener(name, resume, true); });
    window.driftAudioState = function() {
        var context = audio();
        return context ? context.state : "none";
    };
});

// ?record in the address keeps the whole game, for window.drift.recording() and the page's
// "Save recording" button.
EM_JS(int, drift_page_records, (),
      { return new URLSearchParams(window.location.search).has("record") ? 1 : 0; });

// The screen stays awake while a run goes on (page/phone.js: the Screen Wake Lock).
EM_JS(void, drift_page_keep_awake, (int on), {
    if (window.driftPhone) window.driftPhone.keepAwake(on != 0);
});

EM_JS(void, drift_page_failed, (const char* why), {
    if (typeof window.driftPageFailed == "function") window.driftPageFailed(UTF8ToString(why));
});

class WebFrontEnd {
public:
    explicit WebFrontEnd(std::uint64_t seed)
        : web_(kAssets, kSaveDir, seed),
          recorder_(game_, web_.ads(),
                    {"browser", seed, drift_page_records() != 0,
                     [this](Vec2 at, Vec2 screen) {
                         const auto video = web_.ads().showing();
                         return video && sdl::VideoOverlay(*video, screen).hitsClose(at);
                     }}),
          fonts_(render::findFonts({kAssets / "fonts"})),
          renderer_(kAssets, fonts_),
          input_(recorder_, renderer_) {
        Device& device = game_.device();
        renderer_.setResolutionScales(game_.settings().resolutionScales());
        renderer_.setQualityLevel(device.qualityLevel());
        device.onQualityChanged([this](int level) {
            renderer_.setQualityLevel(level);
            adaptive_.reset();  // a new quality starts at its own size
            web_.keepSettings();
        });
        emscripten_set_visibilitychange_callback(this, true, &WebFrontEnd::onVisibility);
        if (drift_page_wants_autopilot()) pilot_.emplace();
        game_.engine().onLevelLoaded([this](int) {
            adaptive_.remeasure();
            probe_.levelLoaded();
            runLevel_ = game_.engine().findByName("Runner") != nullptr;
            prepareSoundEffects();
        });
    }

    ~WebFrontEnd() { game_.device().onQualityChanged({}); }  // the renderer goes first

    bool start(std::string& error) { return game_.engine().loadLevelNow(0, &error); }

    void frame() {
        const double started = emscripten_get_now();
        // After a pause the game goes on where it was, not where the clock went.
        const double dt = resumed_ || last_ == 0 ? 1.0 / 60 : (started - last_) / 1000;
        if (resumed_ || last_ == 0)
            adaptive_.remeasure();
        else
            adaptive_.frame(dt);
        renderer_.setAdaptiveScale(adaptive_.factor());
        resumed_ = false;
        last_ = started;

        const auto [width, height] = fitCanvas();
        if (show_) {
            showFrame(dt, width, height);
            return;
        }
        // The autopilot's hand is not recorded: a game it plays replays only with it.
        if (pilot_) pilot_->beforeFrame(game_.engine());
        input_.frame(dt, {float(width), float(height)});
        keepAwakeWhilePlaying();
        web_.bestRun().afterFrame(recorder_);
        if (auto best = web_.bestRun().takeWatchRequest()) watch(std::move(*best));
        renderer_.render(game_.engine(), width, height);
        if (const auto video = web_.ads().showing()) {
            const sdl::VideoOverlay overlay(*video, {float(width), float(height)}, &game_.engine());
            renderer_.renderOverlay(overlay.items(), width, height);
        } else {
            saveNotice_.draw(renderer_, game_.engine(), width, height);
        }
        probe_.setWorld(renderer_.stats().world, width);
        probe_.frame(dt, emscripten_get_now() - started, renderer_.stats().cpuMilliseconds);
        if (probe_.frames() == 1) {
            Log::write("web", "first frame drawn " + std::to_string(int(emscripten_get_now())) +
                                  " ms after the page began loading");
            drift_page_ready();
        }
        countFromLoad();
    }

    void back() { input_.back(); }
    // The game from its start, as a scenario (with ?record; empty otherwise).
    std::string recording() const {
        return recording_ ? replay::toScenarioText(recorder_.wholeGame()) : std::string();
    }

    // Another tab took the store over: everything is saved, and this tab stops for good (the
    // page says the game is open elsewhere; playing here again reloads it).
    void releaseStore() {
        if (released_) return;
        released_ = true;
        Log::write("web", "the store was handed to another tab; this one stops");
        input_.letGo();
        game_.engine().prefs().flush();
        game_.setSilenced(true);
        setAwake(false);
        emscripten_pause_main_loop();
    }

    Downloader& downloader() { return *game_.engine().services().downloader; }
    std::string probe() { return probe_.describe(game_.engine(), renderer_.layout()); }
    void resetTimings() { probe_.resetTimings(); }

private:
    struct Size {
        int width, height;
    };

    // A level loaded in this frame, which drew it first (and made ready what it draws): the
    // game's clock goes on from the moment it showed, not from before the load.
    void countFromLoad() {
        const std::uint64_t loads = game_.engine().levelLoads();
        if (loads == loadsDrawn_) return;
        loadsDrawn_ = loads;
        last_ = emscripten_get_now();
    }

    // The best run on the page instead of the game, which stands still and silent until the
    // viewer leaves with the back key or the close button.
    void watch(replay::Recording best) {
        input_.letGo();
        auto show = std::make_unique<sdl::ReplayShow>(std::move(best), kAssets, fonts_,
                                                      game_.device().qualityLevel());
        std::string error;
        if (!show->open(error)) {
            Log::write("replay", "the best run cannot be shown: " + error);
            return;
        }
        Log::write("replay", "showing the best run");
        game_.setSilenced(true);
        show_ = std::move(show);
        input_.setViewer(WebInput::Viewer{[this] { leaveShow(); },
                                          [this](Vec2 pixels) {
                                              if (show_ && show_->hitsClose(pixels, showScreen_))
                                                  leaveShow();
                                          }});
    }

    // Between frames: the replay goes at the next one.
    void leaveShow() { leaving_ = true; }

    void showFrame(double dt, int width, int height) {
        if (leaving_) {
            leaving_ = false;
            input_.setViewer(std::nullopt);
            show_.reset();
            game_.setSilenced(false);
            resumed_ = true;
            Log::write("replay", "back from the best run");
            return;
        }
        showScreen_ = {float(width), float(height)};
        show_->advance(dt);
        show_->draw(width, height);
    }

    // The drawing buffer follows the canvas's CSS size (rotation and resizing included) times
    // the device's pixel ratio, so text and buttons are as sharp as the screen allows (at most
    // ?pixelRatio=R, and a pixel per CSS pixel on a zoomed-out page). A slow device draws the 3D
    // world smaller instead (AdaptiveScale), never the UI.
    Size fitCanvas() {
        double cssWidth = 0, cssHeight = 0;
        emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
        const double device = emscripten_get_device_pixel_ratio();
        const double ratio =
            std::max(1.0, ratioLimit_ > 0 ? std::min(ratioLimit_, device) : device);
        probe_.setPixelRatio(ratio, device);
        const int width = std::max(1, int(std::lround(cssWidth * ratio)));
        const int height = std::max(1, int(std::lround(cssHeight * ratio)));
        int current[2] = {0, 0};
        emscripten_get_canvas_element_size(kCanvas, &current[0], &current[1]);
        if (current[0] != width || current[1] != height)
            emscripten_set_canvas_element_size(kCanvas, width, height);
        input_.setScale(cssWidth > 0 ? width / cssWidth : ratio, height);
        return {width, height};
    }

    static EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* self) {
        static_cast<WebFrontEnd*>(self)->visibility(e->hidden);
        return false;
    }

    // A level's sound effects (a coin, the crash, a button) come at moments nobody foresees, and
    // a sound is decoded when it first plays: they are decoded while the level loads, so no
    // frame of a run waits for one. Music and ambience loop and start with their objects, which
    // the level switches on as it loads.
    void prepareSoundEffects() {
        Audio* audio = game_.engine().services().audio;
        if (!audio) return;
        game_.engine().forEachObject([audio](Object& object) {
            const AudioSource* source = object.audio();
            if (source && !source->loop() && !source->clipName().empty())
                audio->clip(source->clipName());
        });
    }

    // Awake while the runner is on the course and the game is not paused; menus, the shop and
    // a pause let the screen dim as usual.
    void keepAwakeWhilePlaying() { setAwake(runLevel_ && game_.engine().timeScale() > 0); }

    void setAwake(bool on) {
        if (on == awake_) return;
        awake_ = on;
        drift_page_keep_awake(on ? 1 : 0);
    }

    void visibility(bool hidden) {
        if (released_) return;
        if (hidden) {
            Log::write("web", "paused while the tab is hidden");
            input_.letGo();
            game_.engine().prefs().flush();  // the player may not come back
            game_.setSilenced(true);
            emscripten_pause_main_loop();
        } else {
            game_.setSilenced(false);
            resumed_ = true;
            emscripten_resume_main_loop();
        }
    }

    WebGame web_;
    game::Game& game_ = web_.game();
    replay::Recorder recorder_;
    bool recording_ = drift_page_records() != 0;
    std::vector<std::filesystem::path> fonts_;
    render::Renderer renderer_;
    WebInput input_;
    Probe probe_;
    render::AdaptiveScale adaptive_;
    double ratioLimit_ = drift_page_pixel_ratio_limit();
    sdl::SaveNotice saveNotice_;
    std::optional<run::autopilot::Autopilot> pilot_;
    double last_ = 0;
    bool resumed_ = false;
    std::unique_ptr<sdl::ReplayShow> show_;
    Vec2 showScreen_{};
    bool leaving_ = false;
    bool runLevel_ = false;
    bool awake_ = false;
    bool released_ = false;
    std::uint64_t loadsDrawn_ = 0;
};

std::unique_ptr<WebFrontEnd> frontEnd;

void step() {
    frontEnd->frame();
}

EMSCRIPTEN_WEBGL_CONTEXT_HANDLE createContext() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = false;
    attributes.depth = false;  // the world is drawn offscreen, with a depth buffer of its own
    attributes.stencil = false;
    attributes.antialias = false;  // the renderer smooths edges by its quality level
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    const auto context = emscripten_webgl_create_context(kCanvas, &attributes);
    if (context > 0) emscripten_webgl_make_context_current(context);
    return context;
}

int run() {
    Log::setEcho(drift_page_wants_log() != 0);
    if (createContext() <= 0) {
        drift_page_failed("This browser cannot draw the game: it has no WebGL 2.");
        return 1;
    }
    drift_page_unlock_audio();
    std::error_code ec;
    std::filesystem::create_directories(kSaveDir, ec);
    render::installTextureFolder(kAssets / "textures");
    frontEnd = std::make_unique<WebFrontEnd>(std::uint64_t(emscripten_random() * 1e15));
    std::string error;
    if (!frontEnd->start(error)) {
        drift_page_failed(("The game's first level cannot be opened: " + error).c_str());
        return 1;
    }
    emscripten_set_main_loop(&step, 0, false);
    return 0;
}

}  // namespace
}  // namespace platform::web

// Called by the page: the browser's back, the store handed to another tab, the test hook, the
// log, and the start of a timing.
extern "C" {
EMSCRIPTEN_KEEPALIVE void drift_back() {
    if (platform::web::frontEnd) platform::web::frontEnd->back();
}

// The game so far as a scenario `runner sim` plays (with ?record in the address; else empty).
EMSCRIPTEN_KEEPALIVE const char* drift_recording() {
    static std::string text;
    text = platform::web::frontEnd ? platform::web::frontEnd->recording() : "";
    return text.c_str();
}

EMSCRIPTEN_KEEPALIVE void drift_store_released() {
    if (platform::web::frontEnd) platform::web::frontEnd->releaseStore();
}

EMSCRIPTEN_KEEPALIVE const char* drift_probe() {
    static std::string text;
    text = platform::web::frontEnd ? platform::web::frontEnd->probe() : "null";
    return text.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* drift_log() {
    static std::string text;
    text.clear();
    for (const auto& line : platform::Log::lines()) text += line + "\n";
    return text.c_str();
}

// The game's downloader, from the console or a test: start gives an id, poll tells how it
// stands as JSON ({"state": "pending" | "done" | "failed", "bytes": N, "error": "..."}).
EMSCRIPTEN_KEEPALIVE unsigned drift_download_start(const char* url) {
    if (!platform::web::frontEnd) return 0;
    return unsigned(platform::web::frontEnd->downloader().start(url));
}

EMSCRIPTEN_KEEPALIVE const char* drift_download_poll(unsigned id) {
    static std::string text;
    if (!platform::web::frontEnd) return "null";
    const auto status = platform::web::frontEnd->downloader().poll(id);
    const char* state = status.state == platform::DownloadState::Pending ? "pending"
                        : status.state == platform::DownloadState::Done  ? "done"
                                                                         : "failed";
    text = nlohmann::json{{"state", state},
                          {"bytes", status.bytes ? status.bytes->size() : 0},
                          {"error", status.error}}
               .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return text.c_str();
}

EMSCRIPTEN_KEEPALIVE void drift_reset_timings() {
    if (platform::web::frontEnd) platform::web::frontEnd->resetTimings();
}
}

int main() {
    return platform::web::run();
}
