#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/audio_decoder.h"
#include "platform/audio/vorbis_memory.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace platform {
namespace {

constexpr int kChunkFrames = 4096;
constexpr std::size_t kDecoderMemoryCap =
    std::size_t{32} * 1024 * 1024;  // a normal stream needs well under 1 MiB
constexpr std::size_t kPageHeaderBytes = 27;

std::uint32_t readU32(ByteSpan bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// The first `count` packets of the stream that the first page begins, joined across pages; fewer
// when the data ends (or stops being Ogg) before they are complete.
std::vector<std::vector<std::uint8_t>> firstPackets(ByteSpan bytes, std::size_t count) {
    std::vector<std::vector<std::uint8_t>> packets(1);
    std::size_t at = 0;
    std::optional<std::uint32_t> serial;
    while (packets.size() <= count && at + kPageHeaderBytes <= bytes.size()) {
        if (std::memcmp(bytes.data() + at, "OggS", 4) != 0) break;
        const std::size_t segments = bytes[at + 26];
        const std::size_t tableEnd = at + kPageHeaderBytes + segments;
        if (tableEnd > bytes.size()) break;
        std::size_t body = tableEnd;
        const auto pageSerial = readU32(bytes, at + 14);
        const bool ours = !serial || *serial == pageSerial;
        serial = serial.value_or(pageSerial);
        for (std::size_t s = 0; s < segments; ++s) {
            const std::size_t length = bytes[at + kPageHeaderBytes + s];
            if (body + length > bytes.size()) return {packets.begin(), packets.end() - 1};
            if (ours && packets.size() <= count) {
                auto& packet = packets.back();
                packet.insert(packet.end(), bytes.begin() + static_cast<std::ptrdiff_t>(body),
                              bytes.begin() + static_cast<std::ptrdiff_t>(body + length));
                if (length < 255) packets.emplace_back();  // a short segment ends a packet
            }
            body += length;
        }
        at = body;
    }
    packets.pop_back();  // the one still being gathered
    return packets;
}

// The decoder trusts the lengths in the comment header and mishandles failed allocations there,
// so the header is checked first: every length must fit inside the packet.
std::optional<std::string> commentHeaderProblem(ByteSpan bytes) {
    const auto packets = firstPackets(bytes, 2);
    if (packets.size() < 2) return "the stream's headers are cut off";
    const auto& comment = packets[1];
    if (comment.size() < 7 || comment[0] != 3 || std::memcmp(comment.data() + 1, "vorbis", 6) != 0)
        return "the second packet is not a Vorbis comment header";
    std::size_t at = 7;
    const auto fits = [&](std::uint64_t n) {
        return at <= comment.size() && n <= comment.size() - at;
    };
    if (!fits(4)) return "the comment header is cut off";
    const auto vendor = readU32(comment, at);
    at += 4;
    if (!fits(vendor + 4ull)) return "the comment header's vendor text runs past its end";
    at += vendor;
    const auto comments = readU32(comment, at);
    at += 4;
    if (!fits(comments * 4ull)) return "the comment header claims more comments than it holds";
    for (std::uint32_t i = 0; i < comments; ++i) {
        const auto length = readU32(comment, at);
        at += 4;
        if (!fits(length + (i + 1 < comments ? 4ull : 0ull)))
            return "a comment runs past the header's end";
        at += length;
    }
    return std::nullopt;
}

// Garbled data can decode to huge or NaN values; they are clamped here, not wrapped.
std::int16_t toSample(float value) {
    if (std::isnan(value)) return 0;
    return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
}

struct VorbisCloser {
    void operator()(stb_vorbis* v) const { stb_vorbis_close(v); }
};
using VorbisStream = std::unique_ptr<stb_vorbis, VorbisCloser>;

DecodedAudio failure(const std::string& name, const std::string& what) {
    return {nullptr, "Ogg Vorbis \"" + name + "\": " + what};
}

}  // namespace

DecodedAudio decodeOgg(ByteSpan bytes, const std::string& name, const DecodeLimits& limits) {
    if (bytes.size() > static_cast<std::size_t>(INT_MAX))
        return failure(name, "the data is too large");
    if (const auto problem = commentHeaderProblem(bytes)) return failure(name, *problem);
    const vorbis_memory::Scope memory(kDecoderMemoryCap);  // outlives the stream: closed first
    int error = 0;
    VorbisStream stream(
        stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, nullptr));
    if (!stream)
        return failure(
            name, "not a readable Vorbis stream (decoder error " + std::to_string(error) + ")");
    const auto info = stb_vorbis_get_info(stream.get());
    if (info.sample_rate == 0 || info.sample_rate > 384000)
        return failure(name,
                       "the sample rate " + std::to_string(info.sample_rate) + " is not sane");
    // More than two channels are mixed down to stereo by the decoder.
    const int channels = std::min(info.channels, 2);
    const auto bytesPerFrame = sizeof(std::int16_t) * static_cast<std::size_t>(channels);
    const auto framesInTime =
        static_cast<std::size_t>(std::min(limits.maxSeconds, kMaxClipSeconds) * info.sample_rate);
    const auto framesInMemory = limits.maxSampleBytes / bytesPerFrame;
    const auto maxFrames = std::min(framesInTime, framesInMemory);
    const auto tooLarge = [&] {
        return failure(name, framesInMemory < framesInTime
                                 ? "the sound takes more than " +
                                       std::to_string(limits.maxSampleBytes >> 20) + " MiB decoded"
                                 : "the sound is too long");
    };
    // The length the last page states, when it can be found: a track too long is refused before
    // any of it is decoded, and a fitting one is decoded into memory taken once.
    const std::size_t stated = stb_vorbis_stream_length_in_samples(stream.get());
    if (stated > maxFrames) return tooLarge();
    std::vector<std::int16_t> samples;
    samples.reserve(stated * static_cast<std::size_t>(channels));
    std::vector<float> chunk(static_cast<std::size_t>(kChunkFrames * channels));
    for (;;) {
        const int frames = stb_vorbis_get_samples_float_interleaved(
            stream.get(), channels, chunk.data(), static_cast<int>(chunk.size()));
        if (frames <= 0) break;
        if (limits.stop && limits.stop->load(std::memory_order_relaxed))
            return failure(name, "the decoding was stopped");
        if (samples.size() / static_cast<std::size_t>(channels) + static_cast<std::size_t>(frames) >
            maxFrames)
            return tooLarge();
        const auto end = chunk.begin() + static_cast<std::ptrdiff_t>(frames) * channels;
        std::transform(chunk.begin(), end, std::back_inserter(samples), toSample);
    }
    if (samples.empty()) return failure(name, "there are no samples");
    return {std::make_shared<AudioClip>(name, channels, static_cast<int>(info.sample_rate),
                                        std::move(samples)),
            {}};
}

}  // namespace platform
