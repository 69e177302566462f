#pragma once
// What plays the sound. Each AudioSource owns one voice id; starting a voice that plays already
// starts it over. The Audio service drives the backend; nothing else talks to it.
#include <cstdint>
#include <memory>

#include "platform/audio/audio_clip.h"

namespace platform {

using VoiceId = std::uint32_t;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void start(VoiceId voice, std::shared_ptr<const AudioClip> clip, bool loop,
                       float volume) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual void setVolume(VoiceId voice, float volume) = 0;
    virtual bool isPlaying(VoiceId voice) const = 0;
    virtual void setMasterVolume(float volume) = 0;
    virtual void update(double realDt) = 0;  // once per frame, real time
};

}  // namespace platform
