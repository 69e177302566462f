// Run level 1 with a magnet, a shield and a turbo flight all running at the top upgrade level
// (60 s each). Their countdowns begin one sequence a frame, so each holds up to 3,600 waiting
// sequences. Goal: at most 0.1 ms of engine and script time per frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/parts.h"
#include "platform/levelfile/file_level_source.h"
#include "platform/prefs/prefs.h"
#include "state/keys.h"

namespace {

constexpr double kDt = 1.0 / 60.0;
constexpr int kRunLevel = 1;
constexpr int kTopLevel = 4;
constexpr double kSecondsIn = 45;  // of the 60 a top-level booster lasts

struct Session {
    platform::Engine engine;
    platform::levelfile::FileLevelSource levels{std::filesystem::path(DRIFT_SOURCE_DIR) / "assets"};

    Session() {
        engine.setLevelSource(&levels);
        std::string error;
        if (!engine.loadLevelNow(kRunLevel, &error)) throw std::runtime_error(error);
        for (const auto* key : {&keys::magn, &keys::shield, &keys::turbo})
            engine.prefs().setInt(*key, kTopLevel);
    }
    // The rig takes a pick-up of that tag, as if it had run into one.
    void take(const std::string& tag) {
        platform::Object& pickup = engine.createObject("Pickup");
        pickup.setTag(tag);
        pickup.setCollider(platform::Collider{platform::Collider::Shape::Sphere});
        const platform::ObjectRef ref = pickup.ref();
        engine.queueContact({engine.find("/RunnerRig")->ref(), ref});
        engine.frame(kDt);
        engine.destroy(ref);  // the magnet taker already did; the others leave it
    }
};

// 45 game seconds into all three boosters: some 2,500 waiting countdowns each.
void BM_RunLevelFrameAllBoosters(benchmark::State& state) {
    Session s;
    s.engine.frame(kDt);
    for (const char* tag : {"magniter", "shieldt", "flytt"}) s.take(tag);
    // The run's speed ramp raises the time scale, so count game time, not frames.
    const double took = s.engine.time().time;
    while (s.engine.time().time < took + kSecondsIn) s.engine.frame(kDt);
    if (!s.engine.find("/RunnerRig/SafePlatform")->activeInHierarchy() ||
        !s.engine.find("/RunnerRig/MagnetCollector")->activeInHierarchy() ||
        !s.engine.find("/RunnerRig/Flyer")->activeInHierarchy())
        state.SkipWithError("a booster is not running");
    for (auto _ : state) s.engine.frame(kDt);
    state.counters["liveObjects"] = static_cast<double>(s.engine.objectCount());
}
BENCHMARK(BM_RunLevelFrameAllBoosters)->Unit(benchmark::kMicrosecond)->Iterations(300);

// The same 45 game seconds with no booster, for comparison: held straight, the runner crashes
// early, so its sweepers stand still and the level fills up to its 115 s clean-up.
void BM_RunLevelFrameNoBooster(benchmark::State& state) {
    Session s;
    while (s.engine.time().time < kSecondsIn) s.engine.frame(kDt);
    for (auto _ : state) s.engine.frame(kDt);
    state.counters["liveObjects"] = static_cast<double>(s.engine.objectCount());
}
BENCHMARK(BM_RunLevelFrameNoBooster)->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
