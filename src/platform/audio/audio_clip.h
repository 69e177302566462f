#pragma once
// A decoded sound: 16-bit samples, channels interleaved, held whole in memory.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class AudioClip {
public:
    AudioClip(std::string name, int channels, int sampleRate, std::vector<std::int16_t> samples);
    // A clip with no sound at all, standing in for one that could not be loaded.
    static std::shared_ptr<AudioClip> silent(std::string name);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    const std::vector<std::int16_t>& samples() const { return samples_; }
    std::size_t frames() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    double duration() const { return static_cast<double>(frames()) / sampleRate_; }
    // False for a silent stand-in: there is nothing to play.
    bool readyToPlay() const { return frames() > 0; }

private:
    std::string name_;
    int channels_;
    int sampleRate_;
    std::vector<std::int16_t> samples_;
};

}  // namespace platform
