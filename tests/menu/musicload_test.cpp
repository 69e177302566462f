// Music downloaded from a web address: served by a tiny HTTP server on 127.0.0.1 that each test
// starts itself, so nothing leaves the machine.
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include "../platform/services/local_http_server.h"
#include "../support/long_ogg.h"
#include "menu/sound/web_music.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/services/curl_downloader.h"
#include "support/fixture.h"

namespace {

using namespace std::chrono_literals;

using testing_support::LocalHttpServer;

void appendLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A mono 16-bit WAV of `seconds` of a quiet square wave.
std::string wavTrack(double seconds) {
    constexpr int kRate = 8000;
    const auto frames = static_cast<std::uint32_t>(seconds * kRate);
    std::string wav = "RIFF";
    appendLittleEndian(wav, 36 + frames * 2, 4);
    wav += "WAVEfmt ";
    appendLittleEndian(wav, 16, 4);
    appendLittleEndian(wav, 1, 2);  // PCM
    appendLittleEndian(wav, 1, 2);  // mono
    appendLittleEndian(wav, kRate, 4);
    appendLittleEndian(wav, kRate * 2, 4);
    appendLittleEndian(wav, 2, 2);
    appendLittleEndian(wav, 16, 2);
    wav += "data";
    appendLittleEndian(wav, frames * 2, 4);
    for (std::uint32_t i = 0; i < frames; ++i) appendLittleEndian(wav, (i / 20) % 2 ? 2000 : 0, 2);
    return wav;
}

int linesFrom(const std::string& subsystem) {
    int n = 0;
    for (const auto& line : platform::Log::lines())
        if (line.rfind("[" + subsystem + "]", 0) == 0) ++n;
    return n;
}

class MusicLoadTest : public testing_support::Fixture {
protected:
    MusicLoadTest() {
        engine.services().downloader = &downloader;
        platform::Log::clear();
    }
    ~MusicLoadTest() override { engine.services().downloader = nullptr; }

    platform::Object& musicObject(const std::string& url) {
        auto& o = make("WebMusic");
        o.addAudio(&audio);
        attach<menu::WebMusic>(o, [&](menu::WebMusic& s) { s.url = url; });
        return o;
    }
    // Frames until `done` holds or a generous real-time bound passes.
    template <class Done>
    void runUntil(Done done) {
        const auto deadline = std::chrono::steady_clock::now() + 15s;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            frames();
            std::this_thread::sleep_for(2ms);
        }
    }

    LocalHttpServer server;
    platform::CurlDownloader downloader;
};

TEST_F(MusicLoadTest, PlaysTheDownloadedTrackAndStartsItAgainWhenItEnds) {
    server.serve("/track.wav", wavTrack(0.2));
    server.start();
    auto& o = musicObject(server.url("/track.wav"));
    engine.setTimeScale(0);  // the wait is for the download, not for game time
    runUntil([&] { return o.audio()->isPlaying(); });
    ASSERT_TRUE(o.audio()->clip());
    EXPECT_TRUE(o.audio()->isPlaying());
    EXPECT_NEAR(o.audio()->clip()->duration(), 0.2, 1e-3);
    frames(20);  // 0.33 s: the track has ended and started over
    EXPECT_TRUE(o.audio()->isPlaying());
    EXPECT_EQ(linesFrom("test"), 0);
}

std::string longOggTrack(double seconds) {
    const auto bytes = testing_support::longOgg(
        std::string(DRIFT_TEST_DIR) + "/platform/audio/data/tone-stereo.ogg",
        static_cast<int>(seconds / 0.25));
    return {bytes.begin(), bytes.end()};
}

// Half an hour of stereo at 44.1 kHz is 317 MB decoded, past the music's 256 MiB: refused from
// the length its last page states, with one line; a minute of the same plays.
TEST_F(MusicLoadTest, ATrackTooLargeOnceDecodedIsRefusedWithOneLine) {
    server.serve("/long.ogg", longOggTrack(30 * 60));
    server.serve("/minute.ogg", longOggTrack(60));
    server.start();
    auto& refused = musicObject(server.url("/long.ogg"));
    runUntil([&] { return linesFrom("test") > 0; });
    frames(5);
    EXPECT_EQ(linesFrom("test"), 1);
    EXPECT_TRUE(platform::Log::contains("the sound takes more than 256 MiB decoded"));
    EXPECT_FALSE(refused.audio()->clip());

    auto& played = musicObject(server.url("/minute.ogg"));
    runUntil([&] { return played.audio()->clip() != nullptr; });
    ASSERT_TRUE(played.audio()->clip());
    EXPECT_GT(played.audio()->clip()->duration(), 60);
    EXPECT_EQ(linesFrom("test"), 1);
}

TEST_F(MusicLoadTest, AFailedDownloadPlaysNothingAndLogsOneLine) {
    server.serve("/garbage.ogg", "this is not a sound file");
    server.start();
    struct Case {
        std::string url;
    };
    for (const Case& c : {Case{server.url("/missing.ogg")}, Case{server.url("/garbage.ogg")},
                          Case{""}, Case{"ftp://127.0.0.1/track.ogg"}}) {
        SCOPED_TRACE(c.url);
        platform::Log::clear();
        auto& o = musicObject(c.url);
        runUntil([&] { return linesFrom("test") > 0; });
        frames(10);
        EXPECT_EQ(linesFrom("test"), 1);
        EXPECT_FALSE(o.audio()->isPlaying());
        EXPECT_FALSE(o.audio()->clip());
        engine.destroyImmediate(o);
    }
}

TEST_F(MusicLoadTest, ADownloadCutShortByItsObjectGoingAwaySetsNothing) {
    server.serve("/track.wav", wavTrack(0.2));
    server.start();
    auto& o = musicObject(server.url("/track.wav"));
    frames();
    o.setActive(false);  // ends the waiting sequence, which forgets the download
    std::this_thread::sleep_for(100ms);
    frames(5);
    EXPECT_FALSE(o.audio()->clip());
    EXPECT_EQ(linesFrom("test"), 0);
}

}  // namespace
