// One frame of a busy level: 2,000 active objects whose scripts move them and read a key through
// a Prefs::Key handle, 1,000 trigger volumes along a course (every tenth pair overlapping), and
// 5,000 timed sequences waiting. Goal: at most 0.5 ms per frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/core/contacts.h"
#include "platform/core/engine.h"
#include "platform/core/script.h"
#include "platform/prefs/prefs.h"

namespace {

using platform::Engine;
using platform::Object;
using platform::Prefs;
using platform::Script;
using platform::Sequence;

constexpr int kMovers = 2000;
constexpr int kVolumes = 1000;
constexpr int kSequences = 5000;
constexpr double kDt = 1.0 / 60.0;

const Prefs::Key kSpeed{"bench.speed"};

class Mover final : public Script {
public:
    void update() override {
        const float speed = prefs().getFloat(kSpeed, 1);
        transform().translate({0, 0, speed * time().deltaTime});
    }
    // Waits far longer than the benchmark runs, so it stays in the heap.
    Sequence Linger() { co_await wait(1e6f); }
};

Object& make(Engine& engine, const std::string& name) {
    return engine.createObject(name);
}

void addMovers(Engine& engine) {
    for (int i = 0; i < kMovers; ++i) {
        Object& o = make(engine, "Mover");
        o.transform().setPosition({static_cast<float>(i % 7), 0, static_cast<float>(i)});
        auto& mover = static_cast<Mover&>(engine.addScript(o, "mover", std::make_unique<Mover>()));
        engine.awake(mover);
        for (int s = i; s < kSequences; s += kMovers) mover.Linger();
    }
}

void addVolumes(Engine& engine) {
    for (int i = 0; i < kVolumes; ++i) {
        Object& o = make(engine, "Volume");
        // Two volumes every 2 units along the course; every tenth pair overlaps.
        const float x = (i % 2 == 0) ? -2.0f : (i % 20 == 1 ? -1.5f : 2.0f);
        o.transform().setPosition({x, 0, static_cast<float>(i / 2) * 2.0f});
        platform::Collider c;
        c.size = {1, 1, 1};
        o.setCollider(c);
    }
}

void BM_Frame(benchmark::State& state) {
    Engine engine;
    engine.prefs().setFloat(kSpeed, 2);
    addMovers(engine);
    addVolumes(engine);
    engine.frame(kDt);  // starts every script
    if (engine.sequences().waiting() != kSequences)
        state.SkipWithError("the sequences are not waiting");
    for (auto _ : state) engine.frame(kDt);
    state.counters["objects"] = static_cast<double>(engine.objectCount());
    state.counters["sequences"] = static_cast<double>(engine.sequences().waiting());
    state.counters["pairs"] = static_cast<double>(engine.contacts().trackedPairs());
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
