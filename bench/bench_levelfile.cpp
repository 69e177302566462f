// Loading a 1,000-object level: read, parse, check and build (cold), a reload of the same file
// (warm: the checked level is reused), and the memory the built level takes in the engine; and
// the time of levels of 20,000 to 100,000 objects, which must grow in step with the objects
// (goal: 100,000 in under 1 s).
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

// Its three fields are a number, an object reference and a template reference, so a load has to
// fill each of these kinds.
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

// Adds a list of object references to the mix. Where a level text gives only a count, as the Sign
// children and the large levels do, slots is left out of the file.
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

// The level texts below name both classes as plain strings, so a rename here must be made there
// too.
DRIFT_SCRIPT(benchlevel, benchmover);
DRIFT_SCRIPT(benchlevel, benchcounter);

namespace {

namespace fs = std::filesystem;

constexpr int kObjects = 1000;                          // 250 blocks, each with three children
// Entry i becomes level i + 1. The writing loop in BenchAssets and the DenseRange of
// BM_LoadLargeLevelCold both count on three entries.
constexpr int kLargeLevels[] = {20000, 50000, 100000};  // level 1, 2 and 3

// Each pass writes one block and its three children, so the count should be a multiple of 4: 1000
// gives 250 passes, while 1002 would give 250 as well. Every block targets Block0, and its slots
// name its own children, as "@/Block7/Left" in block 7.
std::string levelText(int objects) {
    std::string text = R"({"name": "bench", "materials": {"stone": {"color": [0.5, 0.5, 0.5, 1]}},
        "objects": [)";
    for (int i = 0; i < objects / 4; ++i) {
        const std::string n = std::to_string(i);
        // The comma goes before every block but the first, since JSON allows none after the last.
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

// Plainer objects, so 100,000 of them fit in a level file: blocks with a script and three
// children.
std::string largeLevelText(int objects) {
    std::string text = R"({"name": "large", "objects": [)";
    for (int i = 0; i < objects / 4; ++i) {
        const std::string n = std::to_string(i);
        if (i) text += ",\n";
        text +=
            R"({"name": "B)" + n + R"(", "position": [0, 0, )" + n +
            R"(], "collider": {"box": [4, 1, 8]}, "scripts": [{"class": "benchcounter", "fields": {"count": )" +
            n +
            R"(}}], "children": [{"name": "L"}, {"name": "R", "position": [1, 1, 0]}, {"name": "S"}]})";
    }
    return text + "]}";
}

// The asset folder holding the bench level, made once per run and removed at exit.
class BenchAssets {
public:
    BenchAssets() {
        std::string root = (fs::temp_directory_path() / "bench-levelfile-XXXXXX").string();
        // mkdtemp writes the unique name over the six X's in place, so root is a mutable string
        // and is copied to root_ only afterwards.
        if (!mkdtemp(root.data())) std::abort();
        root_ = root;
        fs::create_directories(dir() / "levels");
        fs::create_directories(dir() / "templates");
        std::ofstream(dir() / "levels" / "00-bench.json") << levelText(kObjects);
        // i = 0 writes 01-large.json with 20,000 objects, i = 2 writes 03-large.json with 100,000.
        for (int i = 0; i < 3; ++i)
            std::ofstream(dir() / "levels" / ("0" + std::to_string(i + 1) + "-large.json"))
                << largeLevelText(kLargeLevels[i]);
        // The template that every benchmover's block field names.
        std::ofstream(dir() / "templates" / "coin.json")
            << R"({"tag": "coin", "collider": {"sphere": 0.4}})";
    }
    ~BenchAssets() {
        // With an error code, remove_all reports a failed removal there instead of throwing out of
        // the destructor.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    fs::path dir() const { return root_ / "assets"; }

private:
    fs::path root_;
};

fs::path assets() {
    // Built on the first call and shared by all later ones.
    static const BenchAssets folder;
    return folder.dir();
}

// A failed load marks the benchmark as failed and still returns to the caller.
void loadOrFail(benchmark::State& state, platform::Engine& engine, int level = 0) {
    std::string error;
    if (!engine.loadLevelNow(level, &error)) state.SkipWithError(error.c_str());
}

void BM_LoadLevelCold(benchmark::State& state) {
    platform::Engine engine;
    for (auto _ : state) {
        // A new source each round has no checked level to reuse, which is what makes the load
        // cold.
        platform::levelfile::FileLevelSource source(assets());
        engine.setLevelSource(&source);
        loadOrFail(state, engine);
        // The engine outlives this round's source, so it must let go of the pointer first.
        engine.setLevelSource(nullptr);
    }
    state.counters["objects"] = static_cast<double>(engine.objectCount());
}
BENCHMARK(BM_LoadLevelCold)->Unit(benchmark::kMillisecond);

// Parse, check, build, and clear again, so the destruction of the objects counts too.
void BM_LoadLargeLevelCold(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    std::size_t objects = 0;
    for (auto _ : state) {
        platform::Engine engine;
        platform::levelfile::FileLevelSource source(assets());
        engine.setLevelSource(&source);
        loadOrFail(state, engine, level);
        // Counted here because the engine is gone once the round ends.
        objects = engine.objectCount();
        engine.setLevelSource(nullptr);
    }
    state.counters["objects"] = static_cast<double>(objects);
    // The fit against oN needs the object count, not the level number: level 2 reports 50,000.
    state.SetComplexityN(kLargeLevels[level - 1]);
}
BENCHMARK(BM_LoadLargeLevelCold)
    ->DenseRange(1, 3)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_ReloadLevelWarm(benchmark::State& state) {
    // Declared before the engine, so it is destroyed after it and needs no detaching.
    platform::levelfile::FileLevelSource source(assets());
    platform::Engine engine;
    engine.setLevelSource(&source);
    // This untimed load does the reading and checking, leaving the timed ones to reuse the result.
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
            // SkipWithError does not leave the loop by itself, and the null plan must not reach
            // build.
            break;
        }
        const auto checked = mallinfo2().uordblks;
        {
            // The inner scope frees the engine before the next round takes its starting figure;
            // builtBytes is read while the built level is still alive.
            platform::Engine engine;
            plan->build(engine);
            builtBytes = static_cast<double>(mallinfo2().uordblks - checked);
        }
        checkedBytes = static_cast<double>(checked - start);
    }
    // Both figures are assigned, not summed, so they come from the last round.
    state.counters["checked_bytes"] = checkedBytes;
    state.counters["engine_bytes"] = builtBytes;
    state.counters["engine_bytes_per_object"] = builtBytes / kObjects;
}
BENCHMARK(BM_LevelMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
