/*
 * Finds clips by name and caches them, hands out voice ids, and passes volume and time on to the
 * backend. Sources register through attach and leave through detach; sources_ holds plain pointers
 * to them, so a source must detach before it dies. Voice ids come from one counter that starts at
 * 1, which leaves 0 to mean no voice.
 */
#include "platform/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "platform/audio/audio_decoder.h"
#include "platform/audio/audio_source.h"
#include "platform/base/asset_name.h"
#include "platform/base/log.h"

namespace platform {
namespace {

float clampVolume(float volume) {
    // NaN would come through the clamp unchanged, so whatever is not finite becomes 0: 1.5 gives
    // 1, but infinity gives 0.
    return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

Audio::Audio(std::unique_ptr<AudioBackend> backend,
             std::vector<std::filesystem::path> searchFolders)
    : backend_(std::move(backend)), searchFolders_(std::move(searchFolders)) {
    backend_->setMasterVolume(masterVolume_);
}

Audio::~Audio() {
    for (auto* source : sources_) {
        backend_->stop(source->voice_);
        // With this cleared, a source that outlives the service finds nothing to detach from in
        // its own destructor.
        source->audio_ = nullptr;
        source->voice_ = 0;
    }
}

void Audio::setMasterVolume(float volume) {
    masterVolume_ = clampVolume(volume);
    backend_->setMasterVolume(masterVolume_);
}

std::shared_ptr<AudioClip> Audio::clip(const std::string& name) {
    if (const auto it = clips_.find(name); it != clips_.end()) return it->second;
    auto loaded = loadClip(name);
    clips_[name] = loaded;
    return loaded;
}

std::shared_ptr<AudioClip> Audio::loadClip(const std::string& name) const {
    if (!isAssetName(name)) {
        Log::write("audio",
                   "clip name \"" + name + "\" refused (letters, digits, - and _ only); silent");
        return AudioClip::silent(name);
    }
    for (const auto& folder : searchFolders_) {
        for (const char* extension : {".ogg", ".wav"}) {
            const auto path = folder / (name + extension);
            std::error_code ec;
            if (!std::filesystem::is_regular_file(path, ec)) continue;
            auto decoded = decodeAudioFile(path);
            if (decoded) return decoded.clip;
            // A file that is found but does not decode ends the search: neither NAME.wav nor a
            // later folder is tried after a broken NAME.ogg.
            Log::write("audio", decoded.error + "; clip \"" + name + "\" is silent");
            return AudioClip::silent(name);
        }
    }
    Log::write("audio", "no clip \"" + name + "\" (.ogg or .wav) in the audio folders; silent");
    return AudioClip::silent(name);
}

void Audio::update(double realDt) {
    backend_->update(realDt);
}

VoiceId Audio::attach(AudioSource* source) {
    sources_.insert(source);
    return nextVoice_++;
}

void Audio::detach(AudioSource* source) {
    // A one-shot's sound is left to play out after its source has gone.
    if (!source->oneShot_) backend_->stop(source->voice_);
    sources_.erase(source);
}

}  // namespace platform
