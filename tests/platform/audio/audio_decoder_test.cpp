/*
 * Checks the WAV and Ogg Vorbis decoders and the functions that choose between them. WAV input is
 * built in memory by WavBuilder, so a single field can be made wrong; Ogg input comes from
 * recorded tones in the data folder, judged by duration, peak and zero crossings instead of exact
 * samples. A decode result is either a clip or an error text, and the refusal tests look for the
 * part of the text that names the cause. The last test feeds damaged copies of both formats
 * through the same entry point.
 */
#include "platform/audio/audio_decoder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace platform {
namespace {

using Bytes = std::vector<std::uint8_t>;
using ::testing::HasSubstr;

const std::filesystem::path kData =
    std::filesystem::path(DRIFT_TEST_DIR) / "platform" / "audio" / "data";

// A file that cannot be opened gives empty bytes, not an error, which is why the damage test first
// asserts that its originals are not empty.
Bytes readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Builds WAV files field by field, so a test can break exactly one thing.
struct WavBuilder {
    // The defaults make a valid 16-bit mono PCM file once data is set.
    std::uint16_t format = 1, channels = 1, bits = 16;
    std::uint32_t rate = 8000;
    // A negative value means the block size is worked out from channels and bits; zero or more is
    // written as given.
    std::int32_t blockAlignOverride = -1;
    Bytes data;
    // Inserted as it stands, so it must bring its own tag, size and padding byte.
    Bytes extraChunkBeforeFmt;
    bool dataFirst = false;

    // Writes the lowest n bytes of v, lowest first, as WAV requires: 8000 (0x1F40) in four bytes
    // becomes 40 1F 00 00.
    static void put(Bytes& out, std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    static void tag(Bytes& out, const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(t[i]));
    }

    // The body is assembled first because the RIFF header in front of it states its size. That
    // size starts counting at "WAVE" and leaves out the eight header bytes.
    Bytes build() const {
        Bytes fmt;
        put(fmt, format, 2);
        put(fmt, channels, 2);
        put(fmt, rate, 4);
        // Bytes per second: 8000 frames of one 16-bit channel make 16000.
        put(fmt, rate * channels * bits / 8, 4);
        put(fmt,
            blockAlignOverride >= 0 ? static_cast<std::uint32_t>(blockAlignOverride)
                                    : channels * bits / 8,
            2);
        put(fmt, bits, 2);
        Bytes body;
        tag(body, "WAVE");
        body.insert(body.end(), extraChunkBeforeFmt.begin(), extraChunkBeforeFmt.end());
        const auto addChunk = [&](const char* id, const Bytes& b) {
            tag(body, id);
            put(body, static_cast<std::uint32_t>(b.size()), 4);
            body.insert(body.end(), b.begin(), b.end());
            // RIFF chunks start at even offsets. The padding byte is not part of the size written
            // above, so a reader has to skip it by itself.
            if (b.size() % 2) body.push_back(0);
        };
        if (dataFirst) addChunk("data", data);
        addChunk("fmt ", fmt);
        if (!dataFirst) addChunk("data", data);
        Bytes out;
        tag(out, "RIFF");
        put(out, static_cast<std::uint32_t>(body.size()), 4);
        out.insert(out.end(), body.begin(), body.end());
        return out;
    }
};

// The cast to unsigned keeps the two's complement bits, so -1 is stored as FF FF.
Bytes pcm16(std::initializer_list<std::int16_t> samples) {
    Bytes out;
    for (auto s : samples) WavBuilder::put(out, static_cast<std::uint16_t>(s), 2);
    return out;
}

// Samples at both ends of the 16-bit range must come through unchanged. In stereo a frame is one
// sample per channel, so six samples are three frames.
TEST(WavDecoderTest, DecodesSixteenBitMonoAndStereo) {
    WavBuilder mono;
    mono.data = pcm16({0, 32767, -32768, -1});
    const auto m = decodeWav(mono.build(), "mono");
    ASSERT_TRUE(m) << m.error;
    EXPECT_EQ(m.clip->channels(), 1);
    EXPECT_EQ(m.clip->sampleRate(), 8000);
    EXPECT_THAT(m.clip->samples(), ::testing::ElementsAre(0, 32767, -32768, -1));
    EXPECT_DOUBLE_EQ(m.clip->duration(), 4.0 / 8000);

    WavBuilder stereo;
    stereo.channels = 2;
    stereo.rate = 44100;
    stereo.data = pcm16({1, 2, 3, 4, 5, 6});
    const auto s = decodeWav(stereo.build(), "stereo");
    ASSERT_TRUE(s) << s.error;
    EXPECT_EQ(s.clip->frames(), 3u);
    EXPECT_EQ(s.clip->name(), "stereo");
}

// Each byte becomes (value - 128) * 256: 128 is silence, 255 gives 32512 and 0 gives -32768.
TEST(WavDecoderTest, EightBitSamplesAreUnsignedAroundTheMiddle) {
    WavBuilder w;
    w.bits = 8;
    w.data = {128, 255, 0, 129, 7};  // odd size: the chunk is padded
    const auto d = decodeWav(w.build(), "eight");
    ASSERT_TRUE(d) << d.error;
    EXPECT_THAT(d.clip->samples(),
                ::testing::ElementsAre(0, 127 * 256, -128 * 256, 256, (7 - 128) * 256));
}

TEST(WavDecoderTest, SkipsUnknownChunksAndDropsAPartialLastFrame) {
    WavBuilder w;
    w.channels = 2;
    // The chunk claims three bytes and carries a fourth as padding. A reader that skipped only
    // three would look for the format chunk one byte too early.
    w.extraChunkBeforeFmt = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    w.data = pcm16({10, 20, 30});  // one and a half frames
    const auto d = decodeWav(w.build(), "extra");
    ASSERT_TRUE(d) << d.error;
    EXPECT_THAT(d.clip->samples(), ::testing::ElementsAre(10, 20));
}

TEST(WavDecoderTest, RefusesWhatItCannotPlayWithAClearMessage) {
    struct Case {
        const char* what;
        std::function<void(WavBuilder&)> change;
        const char* message;
    };
    const std::vector<Case> cases{
        {"float samples", [](WavBuilder& w) { w.format = 3; },
         "format 3 is not supported (only PCM)"},
        {"24 bits", [](WavBuilder& w) { w.bits = 24; }, "24-bit samples are not supported"},
        {"six channels", [](WavBuilder& w) { w.channels = 6; }, "6 channels are not supported"},
        {"no channels", [](WavBuilder& w) { w.channels = 0; }, "0 channels"},
        {"zero rate", [](WavBuilder& w) { w.rate = 0; }, "sample rate 0 is not sane"},
        {"wrong block size", [](WavBuilder& w) { w.blockAlignOverride = 7; }, "block size"},
        {"no samples", [](WavBuilder& w) { w.data.clear(); }, "no samples"},
        {"data before format", [](WavBuilder& w) { w.dataFirst = true; },
         "before the format chunk"},
    };
    for (const auto& c : cases) {
        WavBuilder w;
        w.data = pcm16({1, 2});
        // Applied after the samples are set, so a case can also clear them.
        c.change(w);
        const auto d = decodeWav(w.build(), "bad");
        EXPECT_FALSE(d) << c.what;
        EXPECT_THAT(d.error, HasSubstr(c.message)) << c.what;
        EXPECT_THAT(d.error, HasSubstr("\"bad\"")) << "names the clip";
    }
}

TEST(WavDecoderTest, RefusesBrokenContainers) {
    WavBuilder w;
    w.data = pcm16({1, 2, 3, 4});
    const auto good = w.build();
    auto oversized = good;
    // The file is 52 bytes, and this index, 40, is the lowest byte of the data chunk's size. The
    // claim grows from 8 bytes to 255.
    oversized[good.size() - 8 - 4] = 0xff;  // the data chunk claims more than there is
    // The cuts end the file after "WAVE" (12 bytes), after a chunk's tag but before its size (16
    // bytes), and inside the samples.
    const std::vector<std::pair<Bytes, const char*>> cases{
        {{}, "not a RIFF WAVE file"},
        {Bytes(good.begin(), good.begin() + 12), "no format chunk"},
        {Bytes(good.begin(), good.begin() + 16), "chunk header is cut off"},
        {Bytes(good.begin(), good.end() - 3), "runs past the end"},
        {oversized, "runs past the end"},
    };
    for (const auto& [bytes, message] : cases) {
        const auto d = decodeWav(bytes, "broken");
        EXPECT_FALSE(d);
        EXPECT_THAT(d.error, HasSubstr(message)) << bytes.size();
    }
}

// Counts sign changes in one channel of interleaved samples, with zero taken as positive. A pure
// tone crosses twice per cycle, so the count divided by twice the duration gives its frequency
// without comparing lossy samples one by one.
int zeroCrossings(const std::vector<std::int16_t>& samples, int channels, int channel) {
    int crossings = 0;
    // Starts at the channel's second sample so there is one to compare with: for channel 1 of 2
    // that is index 3, compared with index 1.
    for (std::size_t i = static_cast<std::size_t>(channels + channel); i < samples.size();
         i += static_cast<std::size_t>(channels))
        if ((samples[i - static_cast<std::size_t>(channels)] < 0) != (samples[i] < 0)) ++crossings;
    return crossings;
}

TEST(OggDecoderTest, DecodesAMonoTone) {
    const auto d = decodeOgg(readFile(kData / "tone.ogg"), "tone");
    ASSERT_TRUE(d) << d.error;
    EXPECT_EQ(d.clip->channels(), 1);
    EXPECT_EQ(d.clip->sampleRate(), 22050);
    EXPECT_NEAR(d.clip->duration(), 0.5, 0.01);
    EXPECT_NEAR(zeroCrossings(d.clip->samples(), 1, 0), 440, 6);  // 440 Hz for half a second
    const auto peak = *std::max_element(d.clip->samples().begin(), d.clip->samples().end());
    // The tone peaks at about half of full scale; the tolerance of roughly a tenth allows for
    // lossy coding.
    EXPECT_NEAR(peak, 16384, 1600);
}

TEST(OggDecoderTest, KeepsStereoChannelsApart) {
    const auto d = decodeAudioFile(kData / "tone-stereo.ogg");
    ASSERT_TRUE(d) << d.error;
    EXPECT_EQ(d.clip->name(), "tone-stereo");
    EXPECT_EQ(d.clip->channels(), 2);
    EXPECT_EQ(d.clip->sampleRate(), 44100);
    // The two sides carry different tones, so swapped or mixed channels would give the wrong
    // counts.
    EXPECT_NEAR(zeroCrossings(d.clip->samples(), 2, 0), 220, 6);  // 440 Hz left
    EXPECT_NEAR(zeroCrossings(d.clip->samples(), 2, 1), 330, 6);  // 660 Hz right
}

// The names passed here have no extension, so only the bytes can decide the format.
TEST(AudioDecoderTest, TellsTheFormatFromTheData) {
    WavBuilder w;
    w.data = pcm16({5, 6});
    EXPECT_EQ(decodeAudio(w.build(), "w").clip->frames(), 2u);
    EXPECT_EQ(decodeAudio(readFile(kData / "tone.ogg"), "o").clip->sampleRate(), 22050);
    const Bytes text{'<', 'h', 't', 'm', 'l', '>'};
    EXPECT_THAT(decodeAudio(text, "page").error, HasSubstr("neither WAV nor Ogg Vorbis"));
    EXPECT_THAT(decodeAudioFile(kData / "no-such-file.ogg").error, HasSubstr("cannot be read"));
}

// Cut-off and garbled files must give an error or a clip, never a crash or a hang. Run under the
// sanitizers this also catches reads past the end.
TEST(AudioDecoderTest, SurvivesTruncatedAndGarbledData) {
    WavBuilder w;
    w.channels = 2;
    w.data = pcm16({1, 2, 3, 4, 5, 6, 7, 8});
    const std::vector<Bytes> originals{w.build(), readFile(kData / "tone.ogg"),
                                       readFile(kData / "tone-stereo.ogg")};
    // A fixed start value makes the same damage on each run, so a failing round can be repeated.
    // The unsigned arithmetic wraps, which the generator relies on.
    std::uint32_t random = 12345;
    const auto next = [&] { return random = random * 1664525u + 1013904223u; };
    for (const auto& original : originals) {
        ASSERT_FALSE(original.empty());
        // The step limits a long file to about 200 cuts, while the 60-byte WAV is cut at every
        // length from 0 to 59.
        for (std::size_t cut = 0; cut < original.size(); cut += 1 + original.size() / 200) {
            const Bytes truncated(original.begin(),
                                  original.begin() + static_cast<std::ptrdiff_t>(cut));
            const auto d = decodeAudio(truncated, "cut");
            EXPECT_TRUE(d || !d.error.empty());
        }
        for (int round = 0; round < 300; ++round) {
            auto garbled = original;
            // Overwrites 1 to 16 bytes. The damage may fall on sample data only, or leave a byte
            // as it was, so a clip is as acceptable as an error.
            const int flips = 1 + static_cast<int>(next() % 16);
            for (int f = 0; f < flips; ++f)
                garbled[next() % garbled.size()] = static_cast<std::uint8_t>(next() >> 24);
            const auto d = decodeAudio(garbled, "garbled");
            if (d)
                EXPECT_GT(d.clip->frames(), 0u);
            else
                EXPECT_FALSE(d.error.empty());
        }
    }
}

}  // namespace
}  // namespace platform
