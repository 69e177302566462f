#pragma once
// The audio service: master volume, the clips found by name, and the backend that plays them.
// Clips are loaded on first use from the search folders in order (NAME.ogg, then NAME.wav in
// each); a clip that cannot be found or decoded is logged once and stands in as silence.
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_clip.h"

namespace platform {

class AudioSource;

class Audio {
public:
    Audio(std::unique_ptr<AudioBackend> backend, std::vector<std::filesystem::path> searchFolders);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    float masterVolume() const { return masterVolume_; }
    void setMasterVolume(float volume);  // clamped to 0..1

    // Names are letters, digits, '-' and '_' only, so a level cannot point outside the folders.
    std::shared_ptr<AudioClip> clip(const std::string& name);

    void update(double realDt);
    AudioBackend& backend() { return *backend_; }

private:
    friend class AudioSource;
    VoiceId attach(AudioSource* source);
    void detach(AudioSource* source);
    VoiceId freshVoice() { return nextVoice_++; }
    std::shared_ptr<AudioClip> loadClip(const std::string& name) const;

    std::unique_ptr<AudioBackend> backend_;
    std::vector<std::filesystem::path> searchFolders_;
    std::map<std::string, std::shared_ptr<AudioClip>> clips_;
    std::set<AudioSource*> sources_;
    VoiceId nextVoice_ = 1;
    float masterVolume_ = 1;
};

}  // namespace platform
