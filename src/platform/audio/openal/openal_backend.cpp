/*
 * Gives each playing voice an OpenAL source of its own and each clip one buffer, shared by the
 * voices that play it. start drops the voice's old source, finds or uploads the buffer, then makes
 * and plays a new source. update must run regularly: it deletes the sources that have ended, then
 * the buffers whose clips nobody else holds. Whether a context exists is settled once in the
 * constructor; without one, every call goes to the silent backend.
 */
#include "platform/audio/openal/openal_backend.h"

#include <AL/al.h>
#include <AL/alc.h>

#include "platform/base/log.h"

namespace platform {
namespace {

ALCdevice* asDevice(void* p) {
    return static_cast<ALCdevice*>(p);
}
ALCcontext* asContext(void* p) {
    return static_cast<ALCcontext*>(p);
}

}  // namespace

OpenAlBackend::OpenAlBackend() {
    device_ = alcOpenDevice(nullptr);
    if (!device_) {
        Log::write("audio", "no audio device could be opened; the game runs without sound");
        return;
    }
    context_ = alcCreateContext(asDevice(device_), nullptr);
    if (!context_ || !alcMakeContextCurrent(asContext(context_))) {
        Log::write("audio", "the audio device gave no usable context; the game runs without sound");
        if (context_) alcDestroyContext(asContext(context_));
        // Both handles are cleared because hasDevice() looks at the context alone; the destructor
        // then returns early, so the device has to be closed here.
        context_ = nullptr;
        alcCloseDevice(asDevice(device_));
        device_ = nullptr;
        return;
    }
    Log::write("audio", std::string("playing through ") +
                            alcGetString(asDevice(device_), ALC_DEVICE_SPECIFIER));
}

OpenAlBackend::~OpenAlBackend() {
    if (!hasDevice()) return;
    // Sources go before buffers, since OpenAL refuses to delete a buffer that a source still uses.
    // The context goes after both, and is made non-current before it is destroyed.
    for (auto& [voice, v] : voices_) {
        alSourceStop(v.source);
        alDeleteSources(1, &v.source);
    }
    for (auto& [key, b] : buffers_) alDeleteBuffers(1, &b.id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(asContext(context_));
    alcCloseDevice(asDevice(device_));
}

void OpenAlBackend::start(VoiceId voice, std::shared_ptr<const AudioClip> clip, bool loop,
                          float volume) {
    if (!hasDevice()) return silent_.start(voice, std::move(clip), loop, volume);
    // A voice has at most one source. Stopping comes before the clip is checked, so an unplayable
    // clip still silences the voice.
    stop(voice);
    if (!clip || !clip->readyToPlay()) return;
    const unsigned buffer = bufferFor(clip);
    // Both helpers return 0 on failure, and no source is made when the upload failed.
    const unsigned source = buffer ? sourceFor(voice) : 0;
    if (!source) return;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcef(source, AL_GAIN, volume);
    alSourcePlay(source);
    // sourceFor has already made this entry. The reference stored here keeps releaseUnusedBuffers
    // from deleting the buffer while the source plays it.
    voices_[voice].clip = std::move(clip);
}

void OpenAlBackend::stop(VoiceId voice) {
    if (!hasDevice()) return silent_.stop(voice);
    const auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    alSourceStop(it->second.source);
    alDeleteSources(1, &it->second.source);
    voices_.erase(it);
}

void OpenAlBackend::setVolume(VoiceId voice, float volume) {
    if (!hasDevice()) return silent_.setVolume(voice, volume);
    if (const auto it = voices_.find(voice); it != voices_.end())
        alSourcef(it->second.source, AL_GAIN, volume);
}

bool OpenAlBackend::isPlaying(VoiceId voice) const {
    if (!hasDevice()) return silent_.isPlaying(voice);
    const auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    // The start value stands if the query fails, so such a voice counts as not playing. The source
    // has to be asked, because a voice that has run out keeps its entry until the next update.
    ALint state = AL_STOPPED;
    alGetSourcei(it->second.source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void OpenAlBackend::setMasterVolume(float volume) {
    if (!hasDevice()) return silent_.setMasterVolume(volume);
    alListenerf(AL_GAIN, volume);
}

void OpenAlBackend::update(double realDt) {
    if (!hasDevice()) return silent_.update(realDt);
    for (auto it = voices_.begin(); it != voices_.end();) {
        ALint state = AL_STOPPED;
        alGetSourcei(it->second.source, AL_SOURCE_STATE, &state);
        if (state == AL_STOPPED) {
            // Deleting the source detaches its buffer and erasing the entry drops its clip
            // reference, so the release below can free the buffer in the same update.
            alDeleteSources(1, &it->second.source);
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
    releaseUnusedBuffers();
}

unsigned OpenAlBackend::bufferFor(const std::shared_ptr<const AudioClip>& clip) {
    if (const auto it = buffers_.find(clip.get()); it != buffers_.end()) return it->second.id;
    // Clears any error left by earlier calls, so that the check below speaks only for the calls in
    // between.
    alGetError();
    ALuint id = 0;
    alGenBuffers(1, &id);
    const ALenum format = clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    const auto& samples = clip->samples();
    alBufferData(id, format, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(samples[0])), clip->sampleRate());
    if (alGetError() != AL_NO_ERROR) {
        Log::write("audio", "clip \"" + clip->name() + "\" could not be handed to the sound card");
        alDeleteBuffers(1, &id);
        return 0;
    }
    buffers_[clip.get()] = Buffer{id, clip};
    return id;
}

unsigned OpenAlBackend::sourceFor(VoiceId voice) {
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
        if (!warnedSourceLimit_)
            Log::write("audio", "too many sounds at once; some are not played");
        warnedSourceLimit_ = true;
        return 0;
    }
    // A position of zero relative to the listener puts the sound at the listener, so distance
    // never weakens it.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0, 0, 0);
    voices_[voice].source = source;
    return source;
}

// A clip held by nothing but this cache (its level and its sources are gone) frees its buffer.
void OpenAlBackend::releaseUnusedBuffers() {
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        // The one reference is this map's own. A clip also held by one voice and one scene object
        // counts 3 and stays.
        if (it->second.clip.use_count() == 1) {
            alDeleteBuffers(1, &it->second.id);
            it = buffers_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform
