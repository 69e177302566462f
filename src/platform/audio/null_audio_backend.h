#pragma once
// The backend of headless runs: no sound card, only the bookkeeping. A voice plays until it is
// stopped, or, when it does not loop, until its clip's duration of real time has passed.
#include <map>

#include "platform/audio/audio_backend.h"

namespace platform {

class NullAudioBackend final : public AudioBackend {
public:
    void start(VoiceId voice, std::shared_ptr<const AudioClip> clip, bool loop,
               float volume) override;
    void stop(VoiceId voice) override { voices_.erase(voice); }
    void setVolume(VoiceId voice, float volume) override;
    bool isPlaying(VoiceId voice) const override { return voices_.count(voice) != 0; }
    void setMasterVolume(float volume) override { masterVolume_ = volume; }
    void update(double realDt) override;

    std::size_t playingCount() const { return voices_.size(); }
    float masterVolume() const { return masterVolume_; }
    float volume(VoiceId voice) const;           // 0 when not playing
    const AudioClip* clip(VoiceId voice) const;  // nullptr when not playing

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        bool loop = false;
        float volume = 1;
        double secondsLeft = 0;
    };

    std::map<VoiceId, Voice> voices_;
    float masterVolume_ = 1;
};

}  // namespace platform
