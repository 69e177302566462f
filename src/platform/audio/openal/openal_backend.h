#pragma once
// Sound through OpenAL Soft: one OpenAL source per playing voice, one buffer per clip in use.
// Every sound is non-spatial (music and interface effects). When no audio device can be opened
// it says so in one log line and carries on as the silent backend.
#include <map>
#include <memory>

#include "platform/audio/audio_backend.h"
#include "platform/audio/null_audio_backend.h"

namespace platform {

class OpenAlBackend final : public AudioBackend {
public:
    OpenAlBackend();
    ~OpenAlBackend() override;
    OpenAlBackend(const OpenAlBackend&) = delete;
    OpenAlBackend& operator=(const OpenAlBackend&) = delete;

    bool hasDevice() const { return context_ != nullptr; }

    void start(VoiceId voice, std::shared_ptr<const AudioClip> clip, bool loop,
               float volume) override;
    void stop(VoiceId voice) override;
    void setVolume(VoiceId voice, float volume) override;
    bool isPlaying(VoiceId voice) const override;
    void setMasterVolume(float volume) override;
    void update(double realDt) override;

private:
    struct Voice {
        unsigned source = 0;
        std::shared_ptr<const AudioClip> clip;
    };
    struct Buffer {
        unsigned id = 0;
        std::shared_ptr<const AudioClip> clip;  // keeps the key's address from being reused
    };

    unsigned bufferFor(const std::shared_ptr<const AudioClip>& clip);
    unsigned sourceFor(VoiceId voice);
    void releaseUnusedBuffers();

    void* device_ = nullptr;   // ALCdevice*
    void* context_ = nullptr;  // ALCcontext*
    NullAudioBackend silent_;  // stands in without a device
    std::map<VoiceId, Voice> voices_;
    std::map<const AudioClip*, Buffer> buffers_;
    bool warnedSourceLimit_ = false;
};

}  // namespace platform
