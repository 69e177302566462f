// Run level 1 played by the autopilot, as `runner autoplay --level 1 --seconds 600` plays it
// (the headless backends, with the save store in memory instead of on disk). Goal: 600 game seconds
// in at most 2 s, at least 18,000 frames a second; live objects stay bounded.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/app/headless/headless_game.h"
#include "run/autopilot/autopilot.h"

namespace {

constexpr double kDt = 1.0 / 60.0;
constexpr int kRunLevel = 1;

const std::filesystem::path kAssets = std::filesystem::path(DRIFT_SOURCE_DIR) / "assets";

struct Session {
    // No save folder: the store in memory.
    platform::headless::HeadlessGame headless{{{}, kAssets, 1}};
    platform::game::Game& game = headless.game();
    platform::Engine& engine = game.engine();
    run::autopilot::Autopilot pilot;

    Session() {
        std::string error;
        if (!engine.loadLevelNow(kRunLevel, &error)) throw std::runtime_error(error);
    }
    void frame() {
        pilot.beforeFrame(engine);
        game.frame(kDt);
    }
};

// The whole autoplay: 600 game seconds, crashes and restarts included.
void BM_AutoplayTenMinutes(benchmark::State& state) {
    std::size_t frames = 0, runs = 0, most = 0;
    for (auto _ : state) {
        Session s;
        const double end = s.engine.time().time + 600;
        while (s.engine.time().time < end) {
            s.frame();
            ++frames;
        }
        runs += s.pilot.runs().size();
        most = std::max(most, s.pilot.maxLiveObjects());
    }
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["runs"] =
        benchmark::Counter(static_cast<double>(runs), benchmark::Counter::kAvgIterations);
    state.counters["maxLiveObjects"] = static_cast<double>(most);
}
BENCHMARK(BM_AutoplayTenMinutes)->Unit(benchmark::kMillisecond)->Iterations(3);

// One frame of a run already going (spawners, sweepers, scripts, contacts and the autopilot).
void BM_RunLevelFrame(benchmark::State& state) {
    Session s;
    for (int i = 0; i < 600; ++i) s.frame();  // ten seconds in: the course is full
    for (auto _ : state) s.frame();
    state.counters["liveObjects"] = static_cast<double>(s.engine.objectCount());
}
BENCHMARK(BM_RunLevelFrame)->Unit(benchmark::kMicrosecond);

// The level load a restart costs.
void BM_RunLevelLoad(benchmark::State& state) {
    Session s;
    for (auto _ : state) {
        std::string error;
        if (!s.engine.loadLevelNow(kRunLevel, &error)) state.SkipWithError(error.c_str());
    }
}
BENCHMARK(BM_RunLevelLoad)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
