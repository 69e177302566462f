#pragma once
// Music from the web: downloads the level's address once when it starts, decodes the whole track
// (OGG or WAV, told by the data) on a thread of its own into the clip of the audio source on its
// own object, and plays it again whenever it has ended. A failed download, a track that cannot be
// decoded, or one too long or too large once decoded plays nothing and logs one line; nothing is
// tried again.
#include <string>

#include "platform/core/script.h"

namespace platform {
class AudioSource;
}

namespace menu {

class WebMusic final : public platform::Script {
public:
    std::string url;
    // The audio source of this object; set when the script starts, not by the level.
    platform::AudioSource* source = nullptr;

    void fields(platform::Fields& f) override { f("url", url); }
    void start() override;
    void update() override;

private:
    platform::Sequence fetchAndDecode();  // waits frame by frame for the download
};

}  // namespace menu
