// Loading a 1,000-object level: read, parse, check and build (cold), a reload of the same file
// (warm: the checked level is reused), and the memory the built level takes in the engine.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/script.h"
#include "platform/core/script_registry.h"
#include "platform/levelfile/file_level_source.h"

namespace benchlevel {

using platform::Fields;

class benchmover final : public platform::Script {
public:
    float speed = 0;
    platform::ObjectRef target;
    platform::TemplateRef block;
    void fields(Fields& f) override {
        f("speed", speed);
        f("target", target);
        f("block", block);
    }
};

class benchcounter final : public platform::Script {
public:
    int count = 0;
    std::vector<platform::ObjectRef> slots;
    void fields(Fields& f) override {
        f("count", count);
        f("slots", slots);
    }
};

}  // namespace benchlevel

DRIFT_SCRIPT(benchlevel, benchmover);
DRIFT_SCRIPT(benchlevel, benchcounter);

namespace {

namespace fs = std::filesystem;

constexpr int kObjects = 1000;  // 250 blocks, each with three children

std::string levelText() {
    std::string text = R"({"name": "bench", "materials": {"stone": {"color": [0.5, 0.5, 0.5, 1]}},
        "objects": [)";
    for (int i = 0; i < kObjects / 4; ++i) {
        const std::string n = std::to_string(i);
        if (i) text += ",\n";
        text += R"({"name": "Block)" + n + R"(", "tag": "floor", "position": [0, 0, )" + n +
                R"(], "rotation": [0, 90, 0], "scale": [4, 1, 8],
            "collider": {"box": [4, 1, 8]}, "mesh": "box", "material": "material:stone",
            "scripts": [{"class": "benchmover", "fields": {"speed": 5.5, "target": "@/Block0", "block": "template:coin"}},
                        {"class": "benchcounter", "fields": {"count": )" +
                n + R"(, "slots": ["@/Block)" + n + R"(/Left", "@/Block)" + n + R"(/Right"]}}],
            "children": [{"name": "Left", "position": [-1, 1, 0], "collider": {"sphere": 0.5}},
                         {"name": "Right", "position": [1, 1, 0], "mesh": "sphere", "material": {"color": [1, 0, 0]}},
                         {"name": "Sign", "position": [0, 2, 0], "scripts": [{"class": "benchcounter", "fields": {"count": 1}}]}]})";
    }
    return text + "]}";
}

// The asset folder holding the bench level, made once per run and removed at exit.
class BenchAssets {
public:
    BenchAssets() {
        std::string root = (fs::temp_directory_path() / "bench-levelfile-XXXXXX").string();
        if (!mkdtemp(root.data())) std::abort();
        root_ = root;
        fs::create_directories(dir() / "levels");
        fs::create_directories(dir() / "templates");
        std::ofstream(dir() / "levels" / "00-bench.json") << levelText();
        std::ofstream(dir() / "templates" / "coin.json")
            << R"({"tag": "coin", "collider": {"sphere": 0.4}})";
    }
    ~BenchAssets() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    fs::path dir() const { return root_ / "assets"; }

private:
    fs::path root_;
};

fs::path assets() {
    static const BenchAssets folder;
    return folder.dir();
}

void loadOrFail(benchmark::State& state, platform::Engine& engine) {
    std::string error;
    if (!engine.loadLevelNow(0, &error)) state.SkipWithError(error.c_str());
}

void BM_LoadLevelCold(benchmark::State& state) {
    platform::Engine engine;
    for (auto _ : state) {
        platform::levelfile::FileLevelSource source(assets());
        engine.setLevelSource(&source);
        loadOrFail(state, engine);
        engine.setLevelSource(nullptr);
    }
    state.counters["objects"] = static_cast<double>(engine.objectCount());
}
BENCHMARK(BM_LoadLevelCold)->Unit(benchmark::kMillisecond);

void BM_ReloadLevelWarm(benchmark::State& state) {
    platform::levelfile::FileLevelSource source(assets());
    platform::Engine engine;
    engine.setLevelSource(&source);
    loadOrFail(state, engine);
    for (auto _ : state) loadOrFail(state, engine);
    state.counters["objects"] = static_cast<double>(engine.objectCount());
}
BENCHMARK(BM_ReloadLevelWarm)->Unit(benchmark::kMillisecond);

// Bytes in use on the heap: what the checked level (kept for reloads) and the built one cost.
void BM_LevelMemory(benchmark::State& state) {
    double checkedBytes = 0, builtBytes = 0;
    for (auto _ : state) {
        const auto start = mallinfo2().uordblks;
        platform::levelfile::FileLevelSource source(assets());
        std::string error;
        auto plan = source.prepare(0, error);
        if (!plan) {
            state.SkipWithError(error.c_str());
            break;
        }
        const auto checked = mallinfo2().uordblks;
        {
            platform::Engine engine;
            plan->build(engine);
            builtBytes = static_cast<double>(mallinfo2().uordblks - checked);
        }
        checkedBytes = static_cast<double>(checked - start);
    }
    state.counters["checked_bytes"] = checkedBytes;
    state.counters["engine_bytes"] = builtBytes;
    state.counters["engine_bytes_per_object"] = builtBytes / kObjects;
}
BENCHMARK(BM_LevelMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
