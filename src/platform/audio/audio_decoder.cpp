/*
 * Picks a decoder by the first bytes of the data and applies the limits on length and size.
 * decodeAudioFile reads the whole file into memory and hands it to decodeAudio. A failure travels
 * back as a result with no clip and a message, in front of which the file reader puts the path.
 */
#include "platform/audio/audio_decoder.h"

#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

namespace platform {
namespace {

bool startsWith(ByteSpan bytes, std::size_t offset, const char* magic) {
    const std::size_t n = std::strlen(magic);
    // The length is tested first, so data shorter than the mark is never read past its end.
    return bytes.size() >= offset + n && std::memcmp(bytes.data() + offset, magic, n) == 0;
}

}  // namespace

DecodedAudio decodeAudio(ByteSpan bytes, const std::string& name, const DecodeLimits& limits) {
    if (startsWith(bytes, 0, "RIFF") && startsWith(bytes, 8, "WAVE")) {
        auto decoded = decodeWav(bytes, name);
        if (!decoded) return decoded;
        const auto& clip = *decoded.clip;
        // decodeWav is not given the limits, so its clip is measured once decoded; decodeOgg
        // receives them as an argument.
        if (clip.duration() > limits.maxSeconds)
            return {nullptr, "WAV \"" + name + "\": the sound is too long"};
        if (clip.samples().size() * sizeof(std::int16_t) > limits.maxSampleBytes)
            return {nullptr, "WAV \"" + name + "\": the sound takes more than " +
                                 std::to_string(limits.maxSampleBytes >> 20) + " MiB decoded"};
        return decoded;
    }
    if (startsWith(bytes, 0, "OggS")) return decodeOgg(bytes, name, limits);
    return {nullptr, "\"" + name + "\": neither WAV nor Ogg Vorbis data"};
}

DecodedAudio decodeAudioFile(const std::filesystem::path& path) {
    const auto name = path.stem().string();
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return {nullptr, path.string() + ": cannot be read (" + ec.message() + ")"};
    // Tested before the buffer is allocated, so an oversized file costs no memory.
    if (size > kMaxAudioFileBytes) return {nullptr, path.string() + ": larger than 64 MiB"};
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    std::ifstream in(path, std::ios::binary);
    // A file that has shrunk since its size was taken fails here too, as the read comes up short.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return {nullptr, path.string() + ": cannot be read"};
    auto decoded = decodeAudio(bytes, name);
    if (!decoded) decoded.error = path.string() + ": " + decoded.error;
    return decoded;
}

}  // namespace platform
