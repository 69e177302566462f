/*
 * Tests the audio service and its sources with no sound device. Audio finds clips in two temporary
 * folders and passes sounds to a NullAudioBackend, which the fixture also watches to see what is
 * playing and how loud. Time moves only through audio->update(seconds), so durations are tested
 * without waiting. The WAV files have 1000 frames a second, which makes a frame count read as
 * milliseconds.
 */
#include "platform/audio/audio.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/base/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A 16-bit mono WAV of `frames` silent samples at 1000 Hz, so one frame is a millisecond.
void writeWav(const fs::path& path, std::uint32_t frames) {
    std::ofstream out(path, std::ios::binary);
    const auto put = [&](std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i) out.put(static_cast<char>(v >> (8 * i)));
    };
    out << "RIFF";
    // The 36 bytes are "WAVE" (4), the format chunk with its header (24) and the data chunk's
    // header (8); each sample adds two.
    put(36 + frames * 2, 4);
    out << "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(1000, 4);
    put(2000, 4);
    put(2, 2);
    put(16, 2);
    out << "data";
    put(frames * 2, 4);
    // 0xff9c is -100 in 16 bits, so the samples alternate between -100 and 100.
    for (std::uint32_t i = 0; i < frames; ++i) put(i % 2 ? 100 : 0xff9c, 2);
}

// Gives each test two empty search folders and a service of its own.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::clear();
        // The process id and test name keep tests that run at the same time out of each other's
        // folders.
        root = fs::temp_directory_path() /
               ("drift-audio-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "first");
        fs::create_directories(root / "second");
        auto owned = std::make_unique<NullAudioBackend>();
        // Borrowed: the service owns the backend, so this pointer is valid only as long as audio
        // is.
        backend = owned.get();
        audio = std::make_unique<Audio>(std::move(owned),
                                        std::vector<fs::path>{root / "first", root / "second"});
    }
    void TearDown() override {
        // The service goes before the folders it searches.
        audio.reset();
        fs::remove_all(root);
    }

    fs::path root;
    NullAudioBackend* backend = nullptr;
    std::unique_ptr<Audio> audio;
};

TEST_F(AudioTest, ClipsAreFoundInTheSearchFoldersInOrderAndKept) {
    writeWav(root / "second" / "coin.wav", 300);
    writeWav(root / "first" / "music.wav", 100);
    writeWav(root / "second" / "music.wav", 200);
    const auto coin = audio->clip("coin");
    ASSERT_TRUE(coin->readyToPlay());
    EXPECT_DOUBLE_EQ(coin->duration(), 0.3);
    EXPECT_DOUBLE_EQ(audio->clip("music")->duration(), 0.1) << "the first folder wins";
    fs::remove(root / "second" / "coin.wav");
    // The file is gone by now, so getting the same clip object proves it came from memory.
    EXPECT_EQ(audio->clip("coin"), coin) << "loaded once, then kept";
}

TEST_F(AudioTest, OggIsPreferredOverWav) {
    fs::copy_file(fs::path(DRIFT_TEST_DIR) / "platform" / "audio" / "data" / "tone.ogg",
                  root / "first" / "tone.ogg");
    writeWav(root / "first" / "tone.wav", 10);
    // The two files differ in sample rate, 22050 against 1000, which shows which one was loaded.
    EXPECT_EQ(audio->clip("tone")->sampleRate(), 22050);
}

// A failed lookup still returns a clip, one that is not ready to play, so callers need no null
// check. "../first/broken" leads to a file that exists, yet it is refused for its form.
TEST_F(AudioTest, MissingBrokenOrBadlyNamedClipsAreSilentAndLoggedOnce) {
    std::ofstream(root / "first" / "broken.wav") << "RIFF but not really";
    struct Case {
        const char* name;
        const char* logged;
    };
    const Case cases[] = {
        {"nothing", "no clip \"nothing\""},
        {"broken", "broken.wav"},
        {"../first/broken", "refused"},
        {"/etc/passwd", "refused"},
        {"", "refused"},
    };
    for (const auto& c : cases) {
        Log::clear();
        const auto clip = audio->clip(c.name);
        ASSERT_TRUE(clip) << c.name;
        EXPECT_FALSE(clip->readyToPlay()) << c.name;
        EXPECT_TRUE(Log::contains(c.logged)) << c.name;
        // Asking again must not add a second line, so failures are remembered as well as clips.
        audio->clip(c.name);
        EXPECT_EQ(Log::lines().size(), 1u) << c.name << ": logged once";
    }
}

// The clip lasts 0.25 seconds: it still plays at 0.2 and has ended at 0.3.
TEST_F(AudioTest, AOneShotStopsAfterItsDurationOfRealTime) {
    writeWav(root / "first" / "coin.wav", 250);
    AudioSource source(audio.get());
    source.setClipName("coin");
    source.play();
    EXPECT_TRUE(source.isPlaying());
    audio->update(0.2);
    EXPECT_TRUE(source.isPlaying());
    audio->update(0.1);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, ALoopPlaysUntilStoppedAndPlayStartsOver) {
    writeWav(root / "first" / "music.wav", 100);
    AudioSource source(audio.get());
    source.setClipName("music");
    source.setLoop(true);
    source.play();
    // Five seconds in all, fifty times the clip's length.
    for (int i = 0; i < 100; ++i) audio->update(0.05);
    EXPECT_TRUE(source.isPlaying());
    source.stop();
    EXPECT_FALSE(source.isPlaying());

    source.setLoop(false);
    source.play();
    audio->update(0.08);
    source.play();  // from the start again
    // 0.16 seconds have passed since the first play(), more than the clip's 0.1. It still plays
    // only because the second play() began again at zero.
    audio->update(0.08);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioTest, NothingPlaysWithoutAPlayableClip) {
    AudioSource noClip(audio.get());
    noClip.play();
    EXPECT_FALSE(noClip.isPlaying());
    AudioSource missing(audio.get());
    missing.setClipName("nothing");
    missing.play();
    EXPECT_FALSE(missing.isPlaying());
    EXPECT_EQ(backend->playingCount(), 0u);
}

TEST_F(AudioTest, SettingAClipStopsTheSoundAndADownloadedClipPlays) {
    AudioSource source(audio.get());
    source.setLoop(true);
    auto downloaded =
        std::make_shared<AudioClip>("download", 1, 1000, std::vector<std::int16_t>(500, 7));
    source.setClip(downloaded);
    source.play();
    EXPECT_TRUE(source.isPlaying());
    // The backend numbers its sounds from 1, and this is the first one in the test.
    EXPECT_EQ(backend->clip(1), downloaded.get());
    source.setClip(nullptr);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.clipName(), "");
}

TEST_F(AudioTest, VolumesAreClampedAndReachTheBackend) {
    EXPECT_EQ(audio->masterVolume(), 1.0f);
    audio->setMasterVolume(0);
    EXPECT_EQ(backend->masterVolume(), 0.0f);
    audio->setMasterVolume(3);
    EXPECT_EQ(audio->masterVolume(), 1.0f);
    // A NaN compares false with both limits, so an ordinary clamp would let it through; here it
    // has to become silence.
    audio->setMasterVolume(std::nanf(""));
    EXPECT_EQ(audio->masterVolume(), 0.0f);

    writeWav(root / "first" / "music.wav", 100);
    AudioSource source(audio.get());
    source.setClipName("music");
    source.setLoop(true);
    source.play();
    // Set after play(), so the change must reach the sound that is already running.
    source.setVolume(0.25f);
    EXPECT_EQ(backend->volume(1), 0.25f) << "heard at once";
    source.setVolume(-1);
    EXPECT_EQ(source.volume(), 0.0f);
}

TEST_F(AudioTest, SourcesStopWhenDestroyedAndCopiesStartSilent) {
    writeWav(root / "first" / "music.wav", 100);
    auto source = std::make_unique<AudioSource>(audio.get());
    source->setClipName("music");
    source->setLoop(true);
    source->setVolume(0.5f);
    source->play();
    // A copy takes the clip, loop and volume but not the running sound. The count of one below
    // shows that the copy started nothing, and destroying the original then stops its sound.
    const AudioSource copy(*source);
    EXPECT_FALSE(copy.isPlaying());
    EXPECT_EQ(copy.clipName(), "music");
    EXPECT_TRUE(copy.loop());
    EXPECT_EQ(copy.volume(), 0.5f);
    EXPECT_EQ(backend->playingCount(), 1u);
    source.reset();
    EXPECT_EQ(backend->playingCount(), 0u);
}

TEST_F(AudioTest, SourcesOutliveTheServiceSafely) {
    writeWav(root / "first" / "music.wav", 100);
    AudioSource source(audio.get());
    source.setClipName("music");
    source.play();
    // Destroys the backend too, so from here on only the source itself may be asked.
    audio.reset();
    EXPECT_FALSE(source.isPlaying());
    source.play();  // logs, does nothing
    EXPECT_TRUE(Log::contains("has no audio service"));
}

// A clip has one or two channels and a sample rate above zero. Three samples in two channels make
// one whole frame, so two samples remain.
TEST(AudioClipTest, RejectsImpossibleShapes) {
    EXPECT_THROW(AudioClip("x", 0, 1000, {}), std::invalid_argument);
    EXPECT_THROW(AudioClip("x", 3, 1000, {}), std::invalid_argument);
    EXPECT_THROW(AudioClip("x", 1, 0, {}), std::invalid_argument);
    EXPECT_EQ(AudioClip("x", 2, 1000, {1, 2, 3}).samples().size(), 2u)
        << "a partial frame is dropped";
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// A one-shot effect (a coin's chime) is heard every time: each play is a sound of its own that
// runs to its end, even when the next coin plays it again or its object goes away; an ordinary
// source starts over and stops with its object.
TEST_F(AudioTest, OneShotsOverlapAndPlayToTheirEnd) {
    writeWav(root / "first" / "coin.wav", 300);
    {
        AudioSource chime(audio.get());
        chime.setClipName("coin");
        chime.setOneShot(true);
        chime.play();
        audio->update(0.1);
        chime.play();
        // Neither the second play() nor this stop() ends a one-shot's sounds, so both are still
        // counted.
        chime.stop();
        EXPECT_EQ(backend->playingCount(), 2u);
    }
    EXPECT_EQ(backend->playingCount(), 2u) << "a one-shot outlives its object";
    // At 0.35 seconds the first sound has passed its 0.3, while the second, begun at 0.1, has
    // played for 0.25. The next step brings the second to 0.35 and ends it.
    audio->update(0.25);
    EXPECT_EQ(backend->playingCount(), 1u) << "the first ended on its own";
    audio->update(0.1);
    EXPECT_EQ(backend->playingCount(), 0u);

    AudioSource plain(audio.get());
    plain.setClipName("coin");
    plain.play();
    plain.play();
    EXPECT_EQ(backend->playingCount(), 1u) << "an ordinary source starts over";
    plain.stop();
    EXPECT_EQ(backend->playingCount(), 0u);
}

}  // namespace
}  // namespace platform
