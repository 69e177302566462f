// The frames while a long downloaded track arrives: the decoding runs beside them, so the longest
// frame stays short (goal: under 20 ms). A 20-minute stereo track is decoded and played; a
// 30-minute one is refused for its decoded size.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "../tests/support/long_ogg.h"
#include "menu/sound/web_music.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/base/log.h"
#include "platform/core/engine.h"
#include "platform/services/downloader.h"

namespace {

using Clock = std::chrono::steady_clock;

// Hands over the whole track at the first poll, as a finished download does.
class ReadyDownloader final : public platform::Downloader {
public:
    explicit ReadyDownloader(std::shared_ptr<const std::vector<std::uint8_t>> bytes)
        : bytes_(std::move(bytes)) {}
    platform::DownloadId start(const std::string&) override { return 1; }
    platform::DownloadStatus poll(platform::DownloadId) const override {
        return {platform::DownloadState::Done, bytes_, {}};
    }
    void cancel(platform::DownloadId) override {}

private:
    std::shared_ptr<const std::vector<std::uint8_t>> bytes_;
};

std::shared_ptr<const std::vector<std::uint8_t>> track(double seconds) {
    return std::make_shared<const std::vector<std::uint8_t>>(testing_support::longOgg(
        std::string(DRIFT_BENCH_DIR) + "/../tests/platform/audio/data/tone-stereo.ogg",
        static_cast<int>(seconds / 0.25)));
}

// Frames of 1/60 s until the track plays or is refused; reports the longest one.
void longestFrameWhileATrackArrives(benchmark::State& state, double seconds) {
    const auto bytes = track(seconds);
    double longest = 0, total = 0;
    int frames = 0;
    for (auto _ : state) {
        platform::Log::clear();
        platform::Audio audio(std::make_unique<platform::NullAudioBackend>(), {});
        ReadyDownloader downloader(bytes);
        platform::Engine engine;
        engine.services().audio = &audio;
        engine.services().downloader = &downloader;
        auto& o = engine.createObject("WebMusic");
        o.addAudio(&audio);
        auto& s = engine.addScript(o, "musicload", std::make_unique<menu::WebMusic>());
        static_cast<menu::WebMusic&>(s).url = "https://example.invalid/track.ogg";
        engine.awake(s);
        const auto started = Clock::now();
        frames = 0;
        while (!o.audio()->clip() && !platform::Log::contains("cannot be played") &&
               Clock::now() - started < std::chrono::seconds(60)) {
            const auto before = Clock::now();
            engine.frame(1.0 / 60);
            longest = std::max(
                longest, std::chrono::duration<double, std::milli>(Clock::now() - before).count());
            ++frames;
        }
        total = std::chrono::duration<double>(Clock::now() - started).count();
        engine.services().downloader = nullptr;
    }
    state.counters["longest_frame_ms"] = longest;
    state.counters["frames"] = frames;
    state.counters["until_ready_s"] = total;
    state.counters["refused"] = platform::Log::contains("cannot be played") ? 1 : 0;
}

void BM_FramesWhileATwentyMinuteTrackArrives(benchmark::State& state) {
    longestFrameWhileATrackArrives(state, 20 * 60);
}
BENCHMARK(BM_FramesWhileATwentyMinuteTrackArrives)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_FramesWhileAThirtyMinuteTrackArrives(benchmark::State& state) {
    longestFrameWhileATrackArrives(state, 30 * 60);
}
BENCHMARK(BM_FramesWhileAThirtyMinuteTrackArrives)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
