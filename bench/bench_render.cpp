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

void renderFrames(benchmark::State& state, bool inFlight) {
    Setup setup;
    const auto context = openContext(state, setup);
    if (!context) return;
    std::string error;
    const int width = setup.width, height = setup.height;
    const fs::path save =
        fs::temp_directory_path() / ("drift-bench-render-" + std::to_string(getpid()));
    fs::create_directories(save);
    {
        platform::headless::HeadlessOptions options;
        options.saveDir = save;
        options.assetsDir = setup.assets;
        platform::headless::HeadlessGame headless(options);
        platform::game::Game& game = headless.game();
        game.engine().setScreenSize({float(width), float(height)});
        if (!game.engine().loadLevelNow(setup.level, &error)) {
            state.SkipWithError(("level cannot be opened: " + error).c_str());
            return;
        }
        platform::render::installTextureFolder(setup.assets / "textures");
        Renderer renderer(setup.assets, platform::render::findFonts({setup.assets / "fonts"}));
        renderer.setResolutionScales(game.settings().resolutionScales());
        renderer.setQualityLevel(static_cast<int>(state.range(0)));
        platform::render::OffscreenPicture picture(width, height);
        if (inFlight && !run::autopilot::takeBooster(game.engine(),
                                                     run::autopilot::Autopilot::Booster::Turbo)) {
            state.SkipWithError("the level has nothing that takes a booster");
            return;
        }
        for (int i = 0; i < 30; ++i) {  // shaders, glyphs and buffers settle
            game.frame(1.0 / 60);
            renderer.render(game.engine(), width, height, picture.framebuffer());
        }
        glFinish();
        double cpu = 0, draws = 0, triangles = 0;
        const double processBefore = processCpuMilliseconds();
        for (auto _ : state) {
            game.frame(1.0 / 60);
            renderer.render(game.engine(), width, height, picture.framebuffer());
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
    fs::remove_all(save);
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
    const fs::path save =
        fs::temp_directory_path() / ("drift-bench-load-" + std::to_string(getpid()));
    fs::create_directories(save);
    {
        platform::headless::HeadlessOptions options;
        options.saveDir = save;
        options.assetsDir = setup.assets;
        platform::headless::HeadlessGame headless(options);
        platform::game::Game& game = headless.game();
        game.engine().setScreenSize({float(setup.width), float(setup.height)});
        platform::render::installTextureFolder(setup.assets / "textures");
        Renderer renderer(setup.assets, platform::render::findFonts({setup.assets / "fonts"}));
        renderer.setResolutionScales(game.settings().resolutionScales());
        renderer.setQualityLevel(static_cast<int>(state.range(0)));
        platform::render::OffscreenPicture picture(setup.width, setup.height);
        for (auto _ : state) {
            if (!game.engine().loadLevelNow(setup.level, &error)) {
                state.SkipWithError(("level cannot be opened: " + error).c_str());
                break;
            }
            game.frame(1.0 / 60);
            renderer.render(game.engine(), setup.width, setup.height, picture.framebuffer());
            glFinish();
        }
        state.SetLabel(std::string(renderer.quality().name) + " " + std::to_string(setup.width) +
                       "x" + std::to_string(setup.height) + ", " + context->description());
    }
    fs::remove_all(save);
}

void BM_RenderFlightFrame(benchmark::State& state) {
    renderFrames(state, true);
}

BENCHMARK(BM_RenderFrame)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2);

BENCHMARK(BM_RenderLevelLoad)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2);

// Medium only: the quality the window must hold 60 frames a second at. A flight at the lowest
// turbo level lasts 10 game seconds, longer than the frames measured.
BENCHMARK(BM_RenderFlightFrame)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

}  // namespace

BENCHMARK_MAIN();
