/*
 * Nothing is heard here: a voice plays for as long as it has an entry in the map, which start
 * makes and update removes once enough real time has been counted off.
 */
#include "platform/audio/null_audio_backend.h"

#include <cmath>
#include <iterator>

namespace platform {

void NullAudioBackend::start(VoiceId voice, std::shared_ptr<const AudioClip> clip, bool loop,
                             float volume) {
    // Goes first, so a voice restarted with an unplayable clip ends up silent, not still playing
    // its old one.
    voices_.erase(voice);
    if (!clip || !clip->readyToPlay()) return;  // nothing to hear, so nothing plays
    const double length = clip->duration();
    voices_[voice] = Voice{std::move(clip), loop, volume, length};
}

void NullAudioBackend::setVolume(VoiceId voice, float volume) {
    if (const auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

void NullAudioBackend::update(double realDt) {
    // One NaN step would make secondsLeft NaN, which never compares <= 0, and the voice would
    // never end.
    if (!std::isfinite(realDt) || realDt <= 0) return;
    for (auto it = voices_.begin(); it != voices_.end();) {
        auto& v = it->second;
        if (!v.loop) v.secondsLeft -= realDt;
        it = !v.loop && v.secondsLeft <= 0 ? voices_.erase(it) : std::next(it);
    }
}

float NullAudioBackend::volume(VoiceId voice) const {
    const auto it = voices_.find(voice);
    return it == voices_.end() ? 0.0f : it->second.volume;
}

const AudioClip* NullAudioBackend::clip(VoiceId voice) const {
    const auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : it->second.clip.get();
}

}  // namespace platform
