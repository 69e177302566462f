/*
 * Checks and trims samples as they become a clip; the constructor's checks let frames() and
 * duration() divide without testing for zero.
 */
#include "platform/audio/audio_clip.h"

#include <stdexcept>

namespace platform {
namespace {

constexpr int kSilentSampleRate = 22050;

}  // namespace

AudioClip::AudioClip(std::string name, int channels, int sampleRate,
                     std::vector<std::int16_t> samples)
    : name_(std::move(name)),
      channels_(channels),
      sampleRate_(sampleRate),
      samples_(std::move(samples)) {
    if (channels_ < 1 || channels_ > 2)
        throw std::invalid_argument("an audio clip has 1 or 2 channels");
    if (sampleRate_ <= 0) throw std::invalid_argument("an audio clip needs a positive sample rate");
    // Seven samples in 2 channels make 3 frames, so the size becomes 6. This has to follow the
    // channel check, because frames() divides by channels_.
    samples_.resize(frames() * static_cast<std::size_t>(channels_));  // drop a partial last frame
}

std::shared_ptr<AudioClip> AudioClip::silent(std::string name) {
    return std::make_shared<AudioClip>(std::move(name), 1, kSilentSampleRate,
                                       std::vector<std::int16_t>{});
}

}  // namespace platform
