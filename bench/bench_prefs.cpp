// Cost of Prefs reads and writes as scripts make them every frame. Goals: through a Key at most
// 10 ns, by text at most 40 ns.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/prefs/prefs.h"
#include "platform/prefs/sqlite_prefs_store.h"

namespace {

using platform::Prefs;

// The game's own key names, so the text index is as full as in play.
const char* const kKeyNames[] = {
    "money",
    "maxblock",
    "maxcoin",
    "coinmult",
    "rocket",
    "magn",
    "turbo",
    "shield",
    "scorebooster",
    "smile",
    "helix",
    "rabbit",
    "bird",
    "bear",
    "threeeyes",
    "skeleton",
    "penguin",
    "golem",
    "kasper",
    "chest",
    "robot",
    "lagoonset",
    "blackhole",
    "blackholebuying",
    "cyber",
    "cyberbuying",
    "selectplayer",
    "gamemap",
    "soundenable",
    "lang",
    "firstlang",
    "lean",
    "startlearning",
    "destroyermusic",
    "mus",
    "reklama",
    "b",
    "coin",
    "floortap",
    "schet",
    "adsnumber",
    "mult",
    "magnitspawner",
    "fly",
    "emiss",
    "shaker",
    "lineX",
    "lineZ",
    "speedX",
    "delayTimerX",
    "speed",
    "changespeed",
    "scene",
    "lagoon",
    "flyter",
    "shieldbox",
    "shieldspawner",
    "turbospawner",
};

void fill(Prefs& prefs) {
    int n = 0;
    for (const char* name : kKeyNames) prefs.setInt(name, ++n);
}

void BM_GetIntByKey(benchmark::State& state) {
    Prefs prefs;
    fill(prefs);
    const Prefs::Key key{"selectplayer"};
    for (auto _ : state) benchmark::DoNotOptimize(prefs.getInt(key, 0));
}
BENCHMARK(BM_GetIntByKey);

void BM_SetFloatByKey(benchmark::State& state) {
    Prefs prefs;
    fill(prefs);
    const Prefs::Key key{"floortap"};
    float value = 0;
    for (auto _ : state) prefs.setFloat(key, value += 1.0f);
}
BENCHMARK(BM_SetFloatByKey);

void BM_GetIntByText(benchmark::State& state) {
    Prefs prefs;
    fill(prefs);
    const std::string name = "destroyermusic";
    for (auto _ : state) benchmark::DoNotOptimize(prefs.getInt(name, 0));
}
BENCHMARK(BM_GetIntByText);

void BM_GetNeverWrittenByText(benchmark::State& state) {
    Prefs prefs;
    fill(prefs);
    for (auto _ : state) benchmark::DoNotOptimize(prefs.getInt("uprav", 0));
}
BENCHMARK(BM_GetNeverWrittenByText);

void BM_SetFloatByText(benchmark::State& state) {
    Prefs prefs;
    fill(prefs);
    float value = 0;
    for (auto _ : state) prefs.setFloat("lineX", value += 1.0f);
}
BENCHMARK(BM_SetFloatByText);

// A busy frame on the main thread: the per-frame writes of a run, then the hand-over to the
// store's writer thread, which saves to a real file meanwhile.
void BM_FrameOfWritesAndTick(benchmark::State& state) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("drift-bench-prefs-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    {
        Prefs prefs;
        prefs.attach(std::make_unique<platform::SqlitePrefsStore>(dir));
        const Prefs::Key floortap{"floortap"}, maxblock{"maxblock"}, lineX{"lineX"}, lineZ{"lineZ"};
        float value = 0;
        for (auto _ : state) {
            value += 1.0f;
            prefs.setFloat(floortap, value);
            prefs.setFloat(maxblock, value);
            prefs.setFloat(lineX, value);
            prefs.setFloat(lineZ, -value);
            prefs.tick();
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FrameOfWritesAndTick);

}  // namespace

BENCHMARK_MAIN();
