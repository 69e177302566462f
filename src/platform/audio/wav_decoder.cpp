/*
 * Walks the chunks of a WAV file through a bounds-checked reader and turns the samples into a
 * 16-bit clip. The format chunk is validated into a WavFormat, which must exist by the time the
 * data chunk is met; the data chunk ends the walk, and other chunks are stepped over. Each failure
 * returns a null clip with a message that names the sound.
 */
#include <cstring>
#include <optional>

#include "platform/audio/audio_decoder.h"

namespace platform {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// Reads little-endian fields; every read is checked against the end of the data.
class Reader {
public:
    explicit Reader(ByteSpan bytes) : bytes_(bytes) {}
    // at_ moves only after a check against left(), so it never passes the end and this subtraction
    // cannot wrap.
    std::size_t left() const { return bytes_.size() - at_; }
    bool skip(std::size_t n) {
        if (n > left()) return false;
        at_ += n;
        return true;
    }
    std::optional<std::uint32_t> u32() { return read(4); }
    std::optional<std::uint16_t> u16() {
        const auto v = read(2);
        return v ? std::optional<std::uint16_t>(static_cast<std::uint16_t>(*v)) : std::nullopt;
    }
    bool tag(const char (&expected)[5]) {
        if (left() < 4 || std::memcmp(bytes_.data() + at_, expected, 4) != 0) return false;
        at_ += 4;
        return true;
    }
    // Neither checks n nor moves on: the caller makes sure that n <= left() and skips the bytes
    // itself.
    ByteSpan take(std::size_t n) const { return bytes_.subspan(at_, n); }

private:
    // The lowest byte comes first: 44 AC 00 00 (hex) gives 0x44 + 0xAC * 256 = 44100. A read that
    // does not fit leaves the position where it was.
    std::optional<std::uint32_t> read(std::size_t n) {
        if (n > left()) return std::nullopt;
        std::uint32_t v = 0;
        for (std::size_t i = 0; i < n; ++i)
            v |= static_cast<std::uint32_t>(bytes_[at_ + i]) << (8 * i);
        at_ += n;
        return v;
    }

    ByteSpan bytes_;
    std::size_t at_ = 0;
};

struct WavFormat {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
};

DecodedAudio failure(const std::string& name, const std::string& what) {
    return {nullptr, "WAV \"" + name + "\": " + what};
}

// The "fmt " chunk's body; nothing but PCM with 8 or 16 bits and one or two channels passes.
std::optional<std::string> readFormat(ByteSpan body, WavFormat& format) {
    Reader r(body);
    const auto tag = r.u16();
    const auto channels = r.u16();
    const auto rate = r.u32();
    r.skip(4);  // bytes per second: derived, not trusted
    const auto blockAlign = r.u16();
    const auto bits = r.u16();
    // This one check covers all the reads above, since bits can only be read from a body of 16
    // bytes or more. With 11 bytes, 3 are left after the rate: the skip fails, blockAlign takes 2,
    // and bits finds just 1.
    if (!bits) return "the format chunk is shorter than 16 bytes";
    if (*tag == kFormatExtensible) {
        // The extension holds 22 bytes: 2 for the valid bits and 4 for the speaker mask, both
        // skipped, then a 16-byte sub-format whose first two bytes carry the actual format code.
        const auto extraSize = r.u16();
        if (!extraSize || *extraSize < 22 || !r.skip(6))
            return "the extensible format chunk is too short";
        const auto subFormat = r.u16();
        if (!subFormat || *subFormat != kFormatPcm) return "only PCM samples are supported";
    } else if (*tag != kFormatPcm) {
        return "format " + std::to_string(*tag) + " is not supported (only PCM)";
    }
    if (*channels != 1 && *channels != 2)
        return std::to_string(*channels) + " channels are not supported (only mono and stereo)";
    if (*bits != 8 && *bits != 16)
        return std::to_string(*bits) + "-bit samples are not supported (only 8 and 16)";
    if (*rate == 0 || *rate > 384000)
        return "the sample rate " + std::to_string(*rate) + " is not sane";
    // 16-bit stereo must state 2 * 16 / 8 = 4 bytes. convertSamples relies on samples being packed
    // like this.
    if (*blockAlign != *channels * *bits / 8) return "the block size does not match the format";
    format = {*channels, static_cast<int>(*rate), *bits};
    return std::nullopt;
}

std::vector<std::int16_t> convertSamples(ByteSpan data, const WavFormat& format) {
    const std::size_t bytesPerSample = static_cast<std::size_t>(format.bitsPerSample / 8);
    // Counts single samples, not frames; the channels stay interleaved as they are in the file.
    const std::size_t count = data.size() / bytesPerSample;
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (bytesPerSample == 1) {
            // Moves the middle from 128 to 0 and widens to 16 bits: 0 becomes -32768, 128 becomes
            // 0 and 255 becomes 32512.
            samples[i] = static_cast<std::int16_t>((data[i] - 128) * 256);  // 8-bit WAV is unsigned
        } else {
            samples[i] = static_cast<std::int16_t>(static_cast<std::uint16_t>(
                data[2 * i] | (static_cast<std::uint16_t>(data[2 * i + 1]) << 8)));
        }
    }
    return samples;
}

}  // namespace

DecodedAudio decodeWav(ByteSpan bytes, const std::string& name) {
    Reader r(bytes);
    // The size in the RIFF header is read past but not used; the walk goes by the bytes really
    // present.
    if (!r.tag("RIFF") || !r.u32() || !r.tag("WAVE")) return failure(name, "not a RIFF WAVE file");
    std::optional<WavFormat> format;
    while (r.left() > 0) {
        char id[4];
        if (r.left() < 8) return failure(name, "a chunk header is cut off");
        std::memcpy(id, r.take(4).data(), 4);
        r.skip(4);
        // Cannot be empty: at least 8 bytes were left and the id took 4.
        const std::size_t size = *r.u32();
        if (size > r.left())
            return failure(name, "a chunk runs past the end of the data (cut off?)");
        // Only a view; the reader stays at the start of the body until the skips at the bottom of
        // the loop.
        const auto body = r.take(size);
        if (std::memcmp(id, "fmt ", 4) == 0) {
            WavFormat parsed;
            if (auto problem = readFormat(body, parsed)) return failure(name, *problem);
            format = parsed;
        } else if (std::memcmp(id, "data", 4) == 0) {
            if (!format) return failure(name, "the data chunk comes before the format chunk");
            const auto frameBytes =
                static_cast<std::size_t>(format->channels * format->bitsPerSample / 8);
            // A partial frame at the end is dropped: 10 bytes of 16-bit stereo give 2 frames, and
            // 8 bytes are converted.
            const std::size_t frames = size / frameBytes;
            if (frames == 0) return failure(name, "there are no samples");
            // Checked before the conversion, so an overlong sound costs no sample memory.
            if (frames > kMaxClipSeconds * format->sampleRate)
                return failure(name, "the sound is too long");
            auto samples = convertSamples(body.first(frames * frameBytes), *format);
            return {std::make_shared<AudioClip>(name, format->channels, format->sampleRate,
                                                std::move(samples)),
                    {}};
        }
        r.skip(size);
        r.skip(size % 2);  // chunks are padded to an even size; the last pad byte may be missing
    }
    return failure(name, format ? "there is no data chunk" : "there is no format chunk");
}

}  // namespace platform
