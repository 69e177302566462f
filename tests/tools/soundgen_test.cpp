// The sound generator's synthesis (tools/soundgen_synth.h is header-only so the tests can use it).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "../../tools/soundgen_synth.h"
#include "platform/audio/audio_decoder.h"

namespace soundgen {
namespace {

float largestStep(const std::vector<float>& s) {
    float largest = 0;
    for (std::size_t i = 1; i < s.size(); ++i)
        largest = std::max(largest, std::abs(s[i] - s[i - 1]));
    return largest;
}

float rms(const std::vector<float>& s, std::size_t from, std::size_t count) {
    double sum = 0;
    for (std::size_t i = from; i < from + count; ++i) sum += s[i] * s[i];
    return static_cast<float>(std::sqrt(sum / static_cast<double>(count)));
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

TEST(SoundgenTest, MusicLoopsAreEightToTwentySecondsAndJoinWithoutAClick) {
    for (const auto& song : songs()) {
        const auto samples = renderSong(song);
        const double seconds = static_cast<double>(samples.size()) / kSampleRate;
        EXPECT_GE(seconds, 8.0) << song.name;
        EXPECT_LE(seconds, 20.0) << song.name;
        // The jump from the last sample back to the first is no bigger than the loop's own steps.
        EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep(samples)) << song.name;
        // Sound all through: no half-second of silence (a part that failed to render would leave
        // one).
        const std::size_t window = kSampleRate / 2;
        for (std::size_t at = 0; at + window <= samples.size(); at += window)
            EXPECT_GT(rms(samples, at, window), 0.02f)
                << song.name << " at " << at / kSampleRate << " s";
        const float peak =
            std::abs(*std::max_element(samples.begin(), samples.end(),
                                       [](float a, float b) { return std::abs(a) < std::abs(b); }));
        EXPECT_NEAR(peak, 0.85f, 1e-4) << song.name;
    }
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
}

TEST(SoundgenTest, EffectsAreShortAndEndInSilence) {
    for (const auto& effect : effects()) {
        const auto samples = effect.render();
        ASSERT_FALSE(samples.empty()) << effect.name;
        EXPECT_LE(samples.size(), static_cast<std::size_t>(kSampleRate)) << effect.name;
        EXPECT_LT(std::abs(samples.back()), 1e-3f) << effect.name;
        EXPECT_GT(rms(samples, 0, samples.size()), 0.05f) << effect.name;
    }
}

// A crash must be heard as well as a coin: every effect leaves the generator equally loud.
TEST(SoundgenTest, EffectsAreEquallyLoud) {
    const auto coin = renderCoin();
    for (const auto& effect : effects()) {
        const auto samples = effect.render();
        EXPECT_NEAR(rms(samples, 0, samples.size()), rms(coin, 0, coin.size()), 0.03f)
            << effect.name;
        for (float v : samples) ASSERT_LE(std::abs(v), 0.95f) << effect.name;
    }
}

// Each map's ambience is a quiet loop of its own that joins without a click.
TEST(SoundgenTest, AmbiencesAreQuietLoopsThatJoinWithoutAClick) {
    std::set<std::vector<float>> distinct;
    for (const auto& ambience : ambiences()) {
        const auto samples = renderAmbience(ambience);
        const double seconds = static_cast<double>(samples.size()) / kSampleRate;
        EXPECT_GE(seconds, 6) << ambience.name;
        EXPECT_LE(seconds, 10) << ambience.name;
        const float level = rms(samples, 0, samples.size());
        EXPECT_GT(level, 0.03f) << ambience.name;
        EXPECT_LT(level, 0.3f) << ambience.name;
        const float join = std::abs(samples.front() - samples.back());
        EXPECT_LT(join, 4 * largestStep({samples.begin(), samples.begin() + 2000}) + 1e-3f)
            << ambience.name;
        distinct.insert(samples);
    }
    EXPECT_EQ(distinct.size(), ambiences().size());
}

TEST(SoundgenTest, RenderingIsDeterministicAndMapsSoundDifferent) {
    const auto all = songs();
    EXPECT_EQ(renderSong(all[2]), renderSong(all[2]));
    EXPECT_EQ(renderCrash(), renderCrash());
    std::set<std::pair<double, int>> tempoAndKey;
    for (const auto& s : all) tempoAndKey.insert({s.bpm, s.root});
    EXPECT_EQ(tempoAndKey.size(), all.size()) << "no two tracks share both tempo and key";
}

TEST(SoundgenTest, WavFilesDecodeBackToTheSameSound) {
    const auto samples = renderPickup();
    const auto decoded = platform::decodeWav(encodeWav(samples), "pickup");
    ASSERT_TRUE(decoded) << decoded.error;
    EXPECT_EQ(decoded.clip->channels(), 1);
    EXPECT_EQ(decoded.clip->sampleRate(), kSampleRate);
    ASSERT_EQ(decoded.clip->frames(), samples.size());
    for (std::size_t i = 0; i < samples.size(); i += 97)
        EXPECT_NEAR(decoded.clip->samples()[i] / 32767.0f, samples[i], 1.0f / 32767) << i;
}

}  // namespace
}  // namespace soundgen
