#include "menu/sound/web_music.h"

#include <optional>

#include "platform/audio/audio_decoder.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/background_decode.h"
#include "platform/core/engine.h"
#include "platform/core/script_registry.h"
#include "platform/services/downloader.h"

namespace menu {
namespace {

// Half an hour at most, and no more memory than a 20-minute stereo track at 44.1 kHz needs (a
// longer or richer track is refused with a log line).
constexpr platform::DecodeLimits kMusicLimits{30 * 60, std::size_t{256} << 20, nullptr};

// Forgets the download (and stops it if it still runs) however the sequence ends: done, failed,
// or cut short because its object went away.
class DownloadHandle {
public:
    DownloadHandle(platform::Downloader& downloader, const std::string& url)
        : downloader_(downloader), id_(downloader.start(url)) {}
    ~DownloadHandle() { downloader_.cancel(id_); }
    DownloadHandle(const DownloadHandle&) = delete;
    DownloadHandle& operator=(const DownloadHandle&) = delete;

    platform::DownloadStatus poll() const { return downloader_.poll(id_); }

private:
    platform::Downloader& downloader_;
    platform::DownloadId id_;
};

}  // namespace

void WebMusic::start() {
    source = object().audio();
    startSequence(fetchAndDecode());
}

void WebMusic::update() {
    if (!source || !source->clip()) return;
    if (!source->isPlaying() && source->clip()->readyToPlay()) source->play();
}

platform::Sequence WebMusic::fetchAndDecode() {
    auto* downloader = engine().services().downloader;
    if (!source || !downloader) {
        log(source ? "no downloader: the music is not fetched"
                   : "no audio source to play the music");
        co_return;
    }
    DownloadHandle download(*downloader, url);
    platform::DownloadStatus status = download.poll();
    while (status.state == platform::DownloadState::Pending) {
        co_await wait(0);  // the next frame, whatever the time scale
        status = download.poll();
    }
    if (status.state == platform::DownloadState::Failed || !status.bytes) {
        log("the music download failed: " + status.error);
        co_return;
    }
    // Decoded beside the frames: a long track takes seconds, which no frame may wait for.
    platform::BackgroundDecode decode(status.bytes, "downloaded-music", kMusicLimits);
    std::optional<platform::DecodedAudio> decoded = decode.poll();
    while (!decoded) {
        co_await wait(0);
        decoded = decode.poll();
    }
    if (!*decoded) {
        log("the downloaded music cannot be played: " + decoded->error);
        co_return;
    }
    source->setClip(decoded->clip);
}

}  // namespace menu

DRIFT_SCRIPT_AS(menu, WebMusic, "musicload");
