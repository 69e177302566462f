/*
 * Downloads a piece of music, decodes it and gives it to the object's audio source. The coroutine
 * only sets the clip; update, running every frame, notices it and starts the sound. Each failure
 * is logged and ends the sequence with the source's clip unchanged.
 */
#include "menu/musicload.h"

#include "platform/audio/audio_decoder.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/script_registry.h"
#include "platform/services/downloader.h"

namespace menu {
namespace {

// Forgets the download (and stops it if it still runs) however the sequence ends: done, failed,
// or cut short because its object went away.
class DownloadHandle {
public:
    DownloadHandle(platform::Downloader& downloader, const std::string& url)
        : downloader_(downloader), id_(downloader.start(url)) {}
    ~DownloadHandle() { downloader_.cancel(id_); }
    // A copy would cancel the same download a second time, and early, when the first of the two is
    // destroyed.
    DownloadHandle(const DownloadHandle&) = delete;
    DownloadHandle& operator=(const DownloadHandle&) = delete;

    platform::DownloadStatus poll() const { return downloader_.poll(id_); }

private:
    platform::Downloader& downloader_;
    platform::DownloadId id_;
};

}  // namespace

void musicload::start() {
    // Must be set before the sequence starts, because the coroutine gives up when it finds no
    // source.
    source = object().audio();
    startSequence(ExampleCoroutine());
}

void musicload::update() {
    if (!source || !source->clip()) return;
    // This also restarts a clip that has played to its end, so the music repeats.
    if (!source->isPlaying() && source->clip()->readyToPlay()) source->play();
}

platform::Sequence musicload::ExampleCoroutine() {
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
    // A finished download without bytes counts as failed too, so the pointer can be dereferenced
    // below.
    if (status.state == platform::DownloadState::Failed || !status.bytes) {
        log("the music download failed: " + status.error);
        co_return;
    }
    const auto decoded = platform::decodeAudio(*status.bytes, "downloaded-music");
    if (!decoded) {
        log("the downloaded music cannot be played: " + decoded.error);
        co_return;
    }
    source->setClip(decoded.clip);
}

}  // namespace menu

DRIFT_SCRIPT(menu, musicload);
