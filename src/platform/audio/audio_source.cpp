/*
 * Plays one clip through the audio service the source is attached to. Constructors and destructor
 * go through attach, which registers with a service for a voice or gives it up. A clip set by name
 * is fetched at the first play that has a service, then held until the name or the clip changes.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio.h"
#include "platform/base/log.h"

namespace platform {

AudioSource::AudioSource(Audio* audio) {
    attach(audio);
}

AudioSource::AudioSource(const AudioSource& other)
    : clipName_(other.clipName_),
      clip_(other.clip_),
      loop_(other.loop_),
      volume_(other.volume_),
      playOnAwake_(other.playOnAwake_),
      oneShot_(other.oneShot_) {
    // The copy registers for itself and gets its own voice, so playing it does not restart the
    // original's.
    attach(other.audio_);
}

AudioSource::~AudioSource() {
    attach(nullptr);
}

void AudioSource::attach(Audio* audio) {
    if (audio_ == audio) return;
    // Has to come while voice_ still holds the old id, which detach passes to the backend to stop.
    if (audio_) audio_->detach(this);
    audio_ = audio;
    voice_ = audio_ ? audio_->attach(this) : 0;
}

void AudioSource::setClipName(std::string name) {
    stop();
    clipName_ = std::move(name);
    clip_.reset();
}

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    stop();
    clip_ = std::move(clip);
    clipName_ = clip_ ? clip_->name() : std::string();
}

void AudioSource::setVolume(float volume) {
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    if (audio_) audio_->backend().setVolume(voice_, volume_);
}

void AudioSource::play() {
    if (!audio_) {
        if (!warnedDetached_)
            Log::write("audio", "source \"" + clipName_ + "\" has no audio service; silent");
        warnedDetached_ = true;
        return;
    }
    if (!clip_ && !clipName_.empty()) clip_ = audio_->clip(clipName_);
    if (!clip_) return;
    // A fresh voice, so the last one-shot is not cut short; the backend lets it go when it ends.
    if (oneShot_) voice_ = audio_->freshVoice();
    // A one-shot does not loop whatever loop_ says, since stop() leaves one-shots alone and could
    // not end it.
    audio_->backend().start(voice_, clip_, loop_ && !oneShot_, volume_);
}

void AudioSource::stop() {
    if (audio_ && !oneShot_) audio_->backend().stop(voice_);
}

bool AudioSource::isPlaying() const {
    // For a one-shot this tells only of the latest voice; earlier ones may still be sounding.
    return audio_ && audio_->backend().isPlaying(voice_);
}

}  // namespace platform
