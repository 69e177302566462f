#pragma once
// A part that a scene object may carry: it plays one clip, once or in a loop. The engine plays it
// when its object becomes active (if playOnAwake) and stops it when the object goes inactive or
// away. The clip is either set directly or looked up by name at the first play.
#include <memory>
#include <string>

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_clip.h"

namespace platform {

class Audio;

class AudioSource {
public:
    explicit AudioSource(Audio* audio = nullptr);
    // A copy (of a copied object) has the same settings and clip, and is not playing.
    AudioSource(const AudioSource& other);
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource();

    void attach(Audio* audio);  // stops whatever plays through the previous service

    const std::string& clipName() const { return clipName_; }
    void setClipName(std::string name);  // looked up at the next play
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    void setClip(std::shared_ptr<AudioClip> clip);  // stops the sound now playing

    bool loop() const { return loop_; }
    void setLoop(bool on) { loop_ = on; }  // taken at the next play
    float volume() const { return volume_; }
    void setVolume(float volume);  // 0..1, heard at once
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool on) { playOnAwake_ = on; }
    // A one-shot effect (a coin's chime): every play is a sound of its own that runs to its end,
    // whatever happens to the object meanwhile (switched off, destroyed, played again).
    bool oneShot() const { return oneShot_; }
    void setOneShot(bool on) { oneShot_ = on; }

    // From the start; without a playable clip nothing plays.
    void play();
    void stop();
    bool isPlaying() const;

private:
    friend class Audio;

    Audio* audio_ = nullptr;
    VoiceId voice_ = 0;
    std::string clipName_;
    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1;
    bool playOnAwake_ = true;
    bool oneShot_ = false;
    bool warnedDetached_ = false;
};

}  // namespace platform
