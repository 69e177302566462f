// The sound generator's synthesis (tools/soundgen_synth.h is header-only so the tests can use it),
// of the songs the game ships.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "../../tools/soundgen_songs.h"
#include "../../tools/soundgen_synth.h"
#include "platform/audio/audio_decoder.h"

namespace soundgen {
namespace {

// The songs the game ships, as its songs file writes them down.
const std::vector<Song>& songs() {
    static const std::vector<Song> shipped =
        readSongFile(DRIFT_TEST_DIR "/../assets/sound/songs.json");
    return shipped;
}

// One channel of a sound.
std::vector<float> channel(const Sound& s, int c) {
    std::vector<float> out(s.frames());
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = s.at(i, c);
    return out;
}

std::vector<float> middle(const Sound& s) {
    std::vector<float> out(s.frames());
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = (s.at(i, 0) + s.at(i, 1)) / 2;
    return out;
}

float largestStep(const std::vector<float>& s, std::size_t from = 0,
                  std::size_t to = std::size_t(-1)) {
    float largest = 0;
    for (std::size_t i = std::max<std::size_t>(from, 1); i < std::min(to, s.size()); ++i)
        largest = std::max(largest, std::abs(s[i] - s[i - 1]));
    return largest;
}

float rms(const std::vector<float>& s, std::size_t from, std::size_t count) {
    double sum = 0;
    for (std::size_t i = from; i < from + count; ++i) sum += s[i] * s[i];
    return static_cast<float>(std::sqrt(sum / static_cast<double>(count)));
}

float rms(const std::vector<float>& s) {
    return rms(s, 0, s.size());
}

double correlation(const std::vector<float>& a, const std::vector<float>& b) {
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        ab += static_cast<double>(a[i]) * b[i];
        aa += static_cast<double>(a[i]) * a[i];
        bb += static_cast<double>(b[i]) * b[i];
    }
    return ab / std::sqrt(aa * bb);
}

// A loop plays its last sample and then its first: that step must be no bigger than `usual`, the
// steps the sound takes at such a place anyway (a click is a lone step far above them).
void expectJoinWithin(const std::vector<float>& s, float usual, const std::string& what) {
    ASSERT_GT(s.size(), 4000u) << what;
    EXPECT_LE(std::abs(s.front() - s.back()), usual) << what;
}

// A bed of sound without beats must also carry its slope on across the join (a kink clicks too);
// `usual` is then the largest step on either side of it.
void expectSmoothJoin(const std::vector<float>& s, const std::string& what) {
    const std::size_t n = s.size();
    const float usual = std::max(largestStep(s, n - 2000, n), largestStep(s, 0, 2000));
    expectJoinWithin(s, usual, what);
    const float before = s[n - 1] - s[n - 2], across = s[0] - s[n - 1], after = s[1] - s[0];
    EXPECT_LE(std::abs(across - before), 2 * usual) << what;
    EXPECT_LE(std::abs(after - across), 2 * usual) << what;
}

// Every bar of a song starts on a kick, and so does the loop: the step into its first sample may
// be as large as the steps at the other bars' first beats (a quarter more: the first bar also
// starts a chord where a chord lasts two bars), no larger.
float largestStepOnADownbeat(const std::vector<float>& s, const Song& song, int rate) {
    const double bar = 4 * 60.0 / song.bpm;
    float largest = 0;
    for (int b = 1; b < song.bars; ++b) {
        const auto at = static_cast<std::size_t>(std::llround(b * bar * rate));
        largest = std::max(largest, largestStep(s, at - 64, at + 64));
    }
    return 1.25f * largest;
}

// Two sides that differ, gently: wide enough to hear, close enough to sound whole on one speaker.
void expectGentleStereo(const Sound& s, double widest, const std::string& what) {
    ASSERT_EQ(s.channels, 2) << what;
    const auto left = channel(s, 0), right = channel(s, 1);
    EXPECT_NE(left, right) << what;
    std::vector<float> difference(left.size());
    for (std::size_t i = 0; i < left.size(); ++i) difference[i] = left[i] - right[i];
    EXPECT_GT(rms(difference), 0.05f * rms(left)) << what << ": the sides hardly differ";
    const double c = correlation(left, right);
    EXPECT_LT(c, 0.995) << what;
    EXPECT_GT(c, widest) << what << ": too wide";
    EXPECT_NEAR(rms(left), rms(right), 0.1f * rms(left)) << what << ": one side louder";
}

TEST(SoundgenTest, TheGameFindsEveryTrackItNeeds) {
    std::set<std::string> names;
    for (const auto& s : songs()) names.insert(s.name);
    for (const auto& e : effects()) names.insert(std::string(e.name));
    for (const char* needed :
         {"menu", "tutorial", "run0-1", "run0-2", "run0-3", "run1-1", "run1-2", "run1-3", "run2-1",
          "run2-2", "run2-3", "run3-1", "run3-2", "run3-3", "coin", "crash", "pickup", "button"})
        EXPECT_TRUE(names.count(needed)) << needed;
}

TEST(SoundgenTest, MusicLoopsAreEightToTwentySecondsOfStereoThatJoinWithoutAClick) {
    for (const auto& song : songs()) {
        const Sound sound = renderSong(song);
        EXPECT_EQ(sound.rate, 44100) << song.name;
        const double seconds = static_cast<double>(sound.frames()) / sound.rate;
        EXPECT_GE(seconds, 8.0) << song.name;
        EXPECT_LE(seconds, 20.0) << song.name;
        expectGentleStereo(sound, 0.8, song.name);
        for (int c = 0; c < 2; ++c) {
            const auto side = channel(sound, c);
            expectJoinWithin(side, largestStepOnADownbeat(side, song, sound.rate),
                             song.name + " channel " + std::to_string(c));
        }
        // Sound all through: no half-second of silence (a part that failed to render would leave
        // one).
        const auto mid = middle(sound);
        const std::size_t window = static_cast<std::size_t>(sound.rate / 2);
        for (std::size_t at = 0; at + window <= mid.size(); at += window)
            EXPECT_GT(rms(mid, at, window), 0.02f)
                << song.name << " at " << at / static_cast<std::size_t>(sound.rate) << " s";
        const float peak =
            std::abs(*std::max_element(sound.samples.begin(), sound.samples.end(),
                                       [](float a, float b) { return std::abs(a) < std::abs(b); }));
        EXPECT_NEAR(peak, 0.85f, 1e-4) << song.name;
    }
}

// The loop is the song played on and on: its start holds what rings on from its end, exactly as
// a song rendered once, a little longer, with that tail laid back over its start.
TEST(SoundgenTest, ASongsLoopIsItsPerformanceFoldedIntoARing) {
    const auto all = songs();
    const Song& song = all[2];
    const std::size_t n = secondsToFrames(songSeconds(song), kMusicRate);
    const std::size_t tail = secondsToFrames(2.0, kMusicRate);
    Mix ring(n, /*loop=*/true, kMusicRate, 2), once(n + tail, /*loop=*/false, kMusicRate, 2);
    Noise a(song.seed), b(song.seed);
    for (int bar = 0; bar < song.bars; ++bar) {
        renderBar(ring, song, bar, a);
        renderBar(once, song, bar, b);
    }
    const Sound looped = ring.take(), straight = once.take();
    float largest = 0;
    for (std::size_t i = 0; i < tail; ++i)
        for (int c = 0; c < 2; ++c) {
            largest = std::max(largest, std::abs(straight.at(n + i, c)));
            ASSERT_NEAR(looped.at(i, c), straight.at(i, c) + straight.at(n + i, c), 1e-5f)
                << "frame " << i << " channel " << c;
        }
    EXPECT_GT(largest, 0.01f) << "something rings on past the end of the song";
}

TEST(SoundgenTest, NotesRingingPastTheEndOfALoopContinueAtItsStart) {
    Mix mix(100, /*loop=*/true);
    mix.add(98, 1.0f);
    mix.add(101, 2.0f);
    Mix once(100, /*loop=*/false);
    once.add(101, 2.0f);
    EXPECT_EQ(mix.samples()[98], 1.0f);
    EXPECT_EQ(mix.samples()[1], 2.0f);
    EXPECT_EQ(once.samples()[1], 0.0f) << "an effect simply ends";
    Mix stereo(100, /*loop=*/true, kMusicRate, 2);
    stereo.add(101, 2.0f, 0.5f);
    const Sound s = stereo.take();
    EXPECT_GT(s.at(1, 1), s.at(1, 0)) << "panned right, wrapped to frame 1";
    EXPECT_EQ(s.at(0, 0), 0.0f);
}

// A part in the middle is as loud on each side as it would be alone in mono; off the middle,
// power moves across and the sum of the sides' power stays.
TEST(SoundgenTest, PanningKeepsTheMiddleAtFullLevelAndThePowerAcross) {
    for (float pan : {-1.0f, -0.5f, 0.0f, 0.35f, 1.0f}) {
        Mix mix(1, false, kMusicRate, 2);
        mix.add(0, 1.0f, pan);
        const Sound s = mix.take();
        EXPECT_NEAR(s.at(0, 0) * s.at(0, 0) + s.at(0, 1) * s.at(0, 1), 2.0f, 1e-5f) << pan;
        if (pan == 0.0f) {
            EXPECT_NEAR(s.at(0, 0), 1.0f, 1e-6f);
        }
        if (pan < 0) {
            EXPECT_GT(s.at(0, 0), s.at(0, 1)) << pan;
        }
    }
}

TEST(SoundgenTest, EffectsAreShortAndEndInSilence) {
    for (const auto& effect : effects()) {
        const Sound sound = effect.render();
        const auto& samples = sound.samples;
        ASSERT_FALSE(samples.empty()) << effect.name;
        EXPECT_EQ(sound.channels, 1) << effect.name;
        EXPECT_EQ(sound.rate, kEffectRate) << effect.name;
        EXPECT_LE(samples.size(), static_cast<std::size_t>(kEffectRate)) << effect.name;
        EXPECT_LT(std::abs(samples.back()), 1e-3f) << effect.name;
        EXPECT_GT(rms(samples, 0, samples.size()), 0.05f) << effect.name;
    }
}

// A crash must be heard as well as a coin: every effect leaves the generator equally loud.
TEST(SoundgenTest, EffectsAreEquallyLoud) {
    const auto coin = renderCoin().samples;
    for (const auto& effect : effects()) {
        const auto samples = effect.render().samples;
        EXPECT_NEAR(rms(samples, 0, samples.size()), rms(coin, 0, coin.size()), 0.03f)
            << effect.name;
        for (float v : samples) ASSERT_LE(std::abs(v), 0.95f) << effect.name;
    }
}

// Each map's ambience is a quiet stereo loop of its own that joins without a click.
TEST(SoundgenTest, AmbiencesAreQuietStereoLoopsThatJoinWithoutAClick) {
    std::set<std::vector<float>> distinct;
    for (const auto& ambience : ambiences()) {
        const Sound sound = renderAmbience(ambience);
        EXPECT_EQ(sound.rate, 44100) << ambience.name;
        const double seconds = static_cast<double>(sound.frames()) / sound.rate;
        EXPECT_GE(seconds, 6) << ambience.name;
        EXPECT_LE(seconds, 10) << ambience.name;
        const float level = rms(middle(sound));
        EXPECT_GT(level, 0.03f) << ambience.name;
        EXPECT_LT(level, 0.3f) << ambience.name;
        expectGentleStereo(sound, 0.5, ambience.name);
        for (int c = 0; c < 2; ++c)
            expectSmoothJoin(channel(sound, c), ambience.name + " channel " + std::to_string(c));
        for (float v : sound.samples) ASSERT_LE(std::abs(v), 0.95f) << ambience.name;
        distinct.insert(sound.samples);
    }
    EXPECT_EQ(distinct.size(), ambiences().size());
}

TEST(SoundgenTest, RenderingIsDeterministicAndMapsSoundDifferent) {
    const auto all = songs();
    EXPECT_EQ(renderSong(all[2]).samples, renderSong(all[2]).samples);
    EXPECT_EQ(renderAmbience(ambiences()[1]).samples, renderAmbience(ambiences()[1]).samples);
    EXPECT_EQ(renderCrash().samples, renderCrash().samples);
    std::set<std::pair<double, int>> tempoAndKey;
    for (const auto& s : all) tempoAndKey.insert({s.bpm, s.root});
    EXPECT_EQ(tempoAndKey.size(), all.size()) << "no two tracks share both tempo and key";
}

TEST(SoundgenTest, WavFilesDecodeBackToTheSameSound) {
    for (const Sound& sound : {renderPickup(), renderAmbience(ambiences()[0])}) {
        const auto decoded = platform::decodeWav(encodeWav(sound), "sound");
        ASSERT_TRUE(decoded) << decoded.error;
        EXPECT_EQ(decoded.clip->channels(), sound.channels);
        EXPECT_EQ(decoded.clip->sampleRate(), sound.rate);
        ASSERT_EQ(decoded.clip->frames(), sound.frames());
        // Left comes first in each frame.
        for (std::size_t i = 0; i < sound.samples.size(); i += 97)
            EXPECT_NEAR(decoded.clip->samples()[i] / 32767.0f, sound.samples[i], 1.0f / 32767) << i;
    }
}

}  // namespace
}  // namespace soundgen
