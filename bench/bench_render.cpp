// The renderer on a level as the player sees it: frames of play and drawing at 540x960 (or the
// size DRIFT_RENDER_SIZE=WxH names, 1080x1920 for a phone's screen), offscreen on whatever OpenGL
// ES the machine has (Mesa's software renderer on a server), with the shipped settings' 3D scale.
// Reports frames per second (drawing finished, as a window would wait for it), the renderer's own
// CPU time, the CPU time of all threads (a software renderer's rasterisers among them) and draw
// calls per frame, for each quality level. BM_RenderFlightFrame does the same
// with the runner in a turbo flight from the first frame (speed lines, flyer and flight view on
// screen).
//
//   DRIFT_ASSETS=DIR picks the assets (default: the game's own; the render tests' course when the
//   game has no level 1 yet). DRIFT_BENCH_LEVEL=N picks the level (default 1, or 0 for the course).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/app/game/paths.h"
#include "platform/app/headless/headless_game.h"
#include "platform/base/log.h"
#include "platform/render/gl.h"
#include "platform/render/offscreen_context.h"
#include "platform/render/renderer.h"
#include "platform/render/texture_files.h"
#include "run/autopilot/autopilot.h"

namespace {

namespace fs = std::filesystem;
using platform::render::Renderer;

struct Setup {
    fs::path assets;
    int level = 1;
    int width = 540, height = 960;
};

// DRIFT_RENDER_SIZE=WxH; false for a size that is not one.
bool readSize(Setup& s) {
    const char* text = std::getenv("DRIFT_RENDER_SIZE");
    if (!text) return true;
    char end = 0;
    int w = 0, h = 0;
    if (std::sscanf(text, "%dx%d%c", &w, &h, &end) != 2 || w < 16 || h < 16 || w > 8192 || h > 8192)
        return false;
    s.width = w;
    s.height = h;
    return true;
}

// The CPU time of every thread of the process: a software renderer's rasterising threads do the
// drawing, and their time per frame moves less with the machine's load than frames a second do.
double processCpuMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

Setup chooseLevel() {
    Setup s;
    if (const char* a = std::getenv("DRIFT_ASSETS")) {
        s.assets = a;
    } else {
        s.assets = platform::game::findAssetsDir();
        if (!fs::exists(s.assets / "levels" / "01-run.json")) {
            s.assets = fs::path(DRIFT_BENCH_DIR) / ".." / "tests" / "render" / "assets";
            s.level = 0;
        }
    }
    if (const char* l = std::getenv("DRIFT_BENCH_LEVEL")) s.level = std::atoi(l);
    return s;
}

// The offscreen context and the level and size to draw, or nothing with the benchmark skipped.
std::unique_ptr<platform::render::OffscreenContext> openContext(benchmark::State& state,
                                                                Setup& setup) {
    std::string error;
    auto context = platform::render::OffscreenContext::create(error);
    if (!context) {
        state.SkipWithError(("no offscreen OpenGL ES: " + error).c_str());
        return nullptr;
    }
    setup = chooseLevel();
    if (!readSize(setup)) {
        state.SkipWithError("DRIFT_RENDER_SIZE must be WxH, 16 to 8192 pixels a side");
        return nullptr;
    }
    return context;
}

// A folder of its own under the temporary folder, made empty, and removed with it.
struct ScratchFolder {
    explicit ScratchFolder(const std::string& name)
        : path(fs::temp_directory_path() / (name + "-" + std::to_string(getpid()))) {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    fs::path path;
};

platform::headless::HeadlessOptions optionsFor(const Setup& setup, const fs::path& save) {
    platform::headless::HeadlessOptions options;
    options.saveDir = save;
    options.assetsDir = setup.assets;
    return options;
}

// What both benchmarks draw with: a headless game on a save folder of its own, the screen of the
// setup's size, and a renderer at the benchmark's quality with an offscreen picture to draw into.
// The save folder goes last, after the game has closed its store.
class Stage {
public:
    Stage(const Setup& setup, int quality, const std::string& folderName)
        : save_(folderName),
          headless_(optionsFor(setup, save_.path)),
          picture_(setup.width, setup.height) {
        game().engine().setScreenSize({float(setup.width), float(setup.height)});
        platform::render::installTextureFolder(setup.assets / "textures");
        renderer_.emplace(setup.assets, platform::render::findFonts({setup.assets / "fonts"}));
        renderer_->setResolutionScales(game().settings().resolutionScales());
        renderer_->setQualityLevel(quality);
    }
    platform::game::Game& game() { return headless_.game(); }
    Renderer& renderer() { return *renderer_; }
    void draw(int width, int height) {
        renderer_->render(game().engine(), width, height, picture_.framebuffer());
    }

private:
    ScratchFolder save_;
    platform::headless::HeadlessGame headless_;
    platform::render::OffscreenPicture picture_;
    std::optional<Renderer> renderer_;
};

void renderFrames(benchmark::State& state, bool inFlight) {
    Setup setup;
    const auto context = openContext(state, setup);
    if (!context) return;
    std::string error;
    const int width = setup.width, height = setup.height;
    Stage stage(setup, static_cast<int>(state.range(0)), "drift-bench-render");
    platform::game::Game& game = stage.game();
    Renderer& renderer = stage.renderer();
    if (!game.engine().loadLevelNow(setup.level, &error)) {
        state.SkipWithError(("level cannot be opened: " + error).c_str());
        return;
    }
    if (inFlight &&
        !run::autopilot::takeBooster(game.engine(), run::autopilot::Autopilot::Booster::Turbo)) {
        state.SkipWithError("the level has nothing that takes a booster");
        return;
    }
    for (int i = 0; i < 30; ++i) {  // shaders, glyphs and buffers settle
        game.frame(1.0 / 60);
        stage.draw(width, height);
    }
    glFinish();
    double cpu = 0, draws = 0, triangles = 0;
    const double processBefore = processCpuMilliseconds();
    for (auto _ : state) {
        game.frame(1.0 / 60);
        stage.draw(width, height);
        glFinish();
        cpu += renderer.stats().cpuMilliseconds;
        draws += renderer.stats().drawCalls;
        triangles += static_cast<double>(renderer.stats().triangles);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(n, benchmark::Counter::kIsRate);
    state.counters["render_cpu_ms"] = cpu / n;
    state.counters["all_threads_cpu_ms"] = (processCpuMilliseconds() - processBefore) / n;
    state.counters["draw_calls"] = draws / n;
    state.counters["triangles"] = triangles / n;
    const auto world = renderer.stats().world;
    state.SetLabel(std::string(renderer.quality().name) + " " + std::to_string(width) + "x" +
                   std::to_string(height) + " (world " + std::to_string(world.width) + "x" +
                   std::to_string(world.height) + "), " + context->description());
}

void BM_RenderFrame(benchmark::State& state) {
    renderFrames(state, false);
}

// A level loaded again and its first frame drawn, finished: what a start or a restart costs the
// window, the first frame's making ready of the level's programs and textures included.
void BM_RenderLevelLoad(benchmark::State& state) {
    Setup setup;
    const auto context = openContext(state, setup);
    if (!context) return;
    std::string error;
    Stage stage(setup, static_cast<int>(state.range(0)), "drift-bench-load");
    for (auto _ : state) {
        if (!stage.game().engine().loadLevelNow(setup.level, &error)) {
            state.SkipWithError(("level cannot be opened: " + error).c_str());
            break;
        }
        stage.game().frame(1.0 / 60);
        stage.draw(setup.width, setup.height);
        glFinish();
    }
    state.SetLabel(std::string(stage.renderer().quality().name) + " " +
                   std::to_string(setup.width) + "x" + std::to_string(setup.height) + ", " +
                   context->description());
}

void BM_RenderFlightFrame(benchmark::State& state) {
    renderFrames(state, true);
}

// Low, Medium and High, each timed in real milliseconds over at least 2 s.
void atEveryQuality(benchmark::internal::Benchmark* b) {
    b->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
}

BENCHMARK(BM_RenderFrame)->Apply(atEveryQuality);
BENCHMARK(BM_RenderLevelLoad)->Apply(atEveryQuality);

// Medium only: the quality the window must hold 60 frames a second at. A flight at the lowest
// turbo level lasts 10 game seconds, longer than the frames measured.
BENCHMARK(BM_RenderFlightFrame)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

}  // namespace

BENCHMARK_MAIN();
