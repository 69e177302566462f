#pragma once
// Turning encoded sound into an AudioClip: WAV (PCM, 8 or 16 bits, mono or stereo) and Ogg
// Vorbis, from bytes in memory or from a file. Malformed or unsupported data gives an error
// message, never a crash.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "platform/audio/audio_clip.h"

namespace platform {

// Longer sounds are refused, so a small hostile file cannot expand into gigabytes of samples.
inline constexpr double kMaxClipSeconds = 30 * 60;
inline constexpr std::uintmax_t kMaxAudioFileBytes = std::uintmax_t{64} * 1024 * 1024;

// What a decode may produce. `stop`, when set, is checked between chunks: once it reads true the
// decode gives up (another thread asks it to, the one waiting for the result has gone).
struct DecodeLimits {
    double maxSeconds = kMaxClipSeconds;
    std::size_t maxSampleBytes = SIZE_MAX;
    const std::atomic<bool>* stop = nullptr;
};

struct DecodedAudio {
    std::shared_ptr<AudioClip> clip;  // set on success
    std::string error;                // set on failure

    explicit operator bool() const { return clip != nullptr; }
};

using ByteSpan = std::span<const std::uint8_t>;

DecodedAudio decodeWav(ByteSpan bytes, const std::string& name);
DecodedAudio decodeOgg(ByteSpan bytes, const std::string& name, const DecodeLimits& limits = {});
// The format is told by the data itself ("RIFF....WAVE" or "OggS").
DecodedAudio decodeAudio(ByteSpan bytes, const std::string& name, const DecodeLimits& limits = {});
// The clip is named after the file's stem.
DecodedAudio decodeAudioFile(const std::filesystem::path& path);

}  // namespace platform
