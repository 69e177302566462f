// A save file far larger than the game's: two million keys, valid SQLite. Opening it must stay
// quick and small (only the capped number of keys is loaded), and a scenario's result of many
// keys is built in time linear in them.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/app/headless/scenario_result.h"
#include "platform/prefs/prefs.h"
#include "platform/prefs/sqlite_prefs_store.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFileKeys = 2'000'000;

// A save folder holding a store of kFileKeys keys, made once and removed at exit.
class HugeStore {
public:
    HugeStore()
        : dir_(fs::temp_directory_path() / ("drift-bench-huge-store-" + std::to_string(getpid()))) {
        fs::remove_all(dir_);
        {
            platform::Prefs prefs;
            prefs.attach(std::make_unique<platform::SqlitePrefsStore>(dir_));
            prefs.setInt("money", 1);
        }
        sqlite3* db = nullptr;
        sqlite3_open((dir_ / "prefs.sqlite").c_str(), &db);
        const std::string fill =
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
            std::to_string(kFileKeys) +
            ") INSERT INTO prefs SELECT printf('k%07d', i), 0, i FROM n";
        sqlite3_exec(db, fill.c_str(), nullptr, nullptr, nullptr);
        sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    ~HugeStore() { fs::remove_all(dir_); }
    const fs::path& dir() const { return dir_; }

private:
    fs::path dir_;
};

void BM_OpenStoreOfTwoMillionKeys(benchmark::State& state) {
    static const HugeStore store;
    std::size_t loaded = 0;
    for (auto _ : state) {
        platform::Prefs prefs;
        prefs.attach(std::make_unique<platform::SqlitePrefsStore>(store.dir()));
        loaded = prefs.all().size();
    }
    state.counters["keys_loaded"] = static_cast<double>(loaded);
}
BENCHMARK(BM_OpenStoreOfTwoMillionKeys)->Unit(benchmark::kMillisecond);

void BM_ScenarioResultOfManyKeys(benchmark::State& state) {
    platform::headless::ScenarioResult result;
    for (int i = 0; i < state.range(0); ++i)
        result.prefs.push_back(
            {"k" + std::to_string(1'000'000 + i), platform::PrefValue::ofInt(i)});
    for (auto _ : state) benchmark::DoNotOptimize(platform::headless::toJson(result));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ScenarioResultOfManyKeys)
    ->RangeMultiplier(10)
    ->Range(1000, 1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
