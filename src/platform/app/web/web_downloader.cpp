/*
 * Runs each download as one browser request and keeps its outcome for polling. start() files a
 * pending result under a new id and ties the request to that id in running_. The browser's
 * callbacks find the object again through userData and end in finish(), which stores the outcome
 * and closes the request. Membership in running_ marks a request as still open, so a callback for
 * one already stopped changes nothing.
 */
#include "platform/app/web/web_downloader.h"

#include <emscripten.h>
#include <emscripten/fetch.h>

#include <cstring>
#include <vector>

#include "platform/base/log.h"
#include "platform/services/web_url.h"

namespace platform::web {
namespace {

// Closing a fetch does not stop its request, whose late answer would then write into freed
// memory: the request is aborted first.
EM_JS(void, drift_abort_fetch, (unsigned id), {
    var request = Fetch.xhrs[id - 1];
    if (request) request.abort();
});

DownloadStatus failure(std::string error) {
    DownloadStatus status;
    status.state = DownloadState::Failed;
    status.error = std::move(error);
    return status;
}

std::string sizeText(std::size_t bytes) {
    return std::to_string(bytes) + " bytes";
}

}  // namespace

WebDownloader::WebDownloader(DownloadLimits limits) : limits_(limits) {}

WebDownloader::~WebDownloader() {
    while (!running_.empty()) stop(running_.begin()->first);
}

DownloadId WebDownloader::start(const std::string& url) {
    const DownloadId id = nextId_++;
    // A refused address still uses up an id: the caller learns of the refusal from poll(), as with
    // any other failure.
    if (const auto problem = webUrlProblem(url)) {
        results_[id] = failure("not downloading: " + *problem);
        Log::write("web", results_[id].error);
        return id;
    }
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned long>(limits_.timeout.count());
    attr.userData = this;
    attr.onsuccess = &WebDownloader::succeeded;
    attr.onerror = &WebDownloader::failed;
    attr.onprogress = &WebDownloader::progressed;
    // finish() only updates an id that has a result, so this entry must exist before a callback
    // comes.
    results_[id].state = DownloadState::Pending;
    if (emscripten_fetch_t* fetch = emscripten_fetch(&attr, url.c_str()))
        running_[fetch] = id;
    else
        results_[id] = failure("the browser would not start the download");
    return id;
}

DownloadStatus WebDownloader::poll(DownloadId id) const {
    const auto found = results_.find(id);
    // A cancelled id has no result any more and reads as failed, like one never given out.
    return found == results_.end() ? failure("no such download") : found->second;
}

void WebDownloader::cancel(DownloadId id) {
    results_.erase(id);
    for (const auto& [fetch, runningId] : running_) {
        if (runningId != id) continue;
        stop(fetch);
        // stop() has erased the entry the loop stands on, so the loop must not go on.
        return;
    }
}

void WebDownloader::succeeded(emscripten_fetch_t* fetch) {
    auto* self = static_cast<WebDownloader*>(fetch->userData);
    if (fetch->numBytes > self->limits_.maxBytes) {
        self->finish(fetch, failure("larger than " + sizeText(self->limits_.maxBytes)));
        return;
    }
    DownloadStatus status;
    status.state = DownloadState::Done;
    // The bytes are copied because finish() closes the fetch, which frees its data.
    status.bytes = std::make_shared<const std::vector<std::uint8_t>>(
        fetch->data, fetch->data + static_cast<std::size_t>(fetch->numBytes));
    self->finish(fetch, std::move(status));
}

void WebDownloader::failed(emscripten_fetch_t* fetch) {
    auto* self = static_cast<WebDownloader*>(fetch->userData);
    if (!self->running_.count(fetch)) return;  // our own stop(), already accounted for
    const std::string why = fetch->status == 0
                                ? "no answer (network, timeout or the browser's rules)"
                                : "HTTP status " + std::to_string(fetch->status);
    self->finish(fetch, failure(why));
}

void WebDownloader::progressed(emscripten_fetch_t* fetch) {
    auto* self = static_cast<WebDownloader*>(fetch->userData);
    const auto received = fetch->dataOffset + fetch->numBytes;
    // The total is 0 when the server does not announce a length, so the bytes received so far are
    // checked too. An announced total over the limit ends the download early.
    if (fetch->totalBytes <= self->limits_.maxBytes && received <= self->limits_.maxBytes) return;
    self->finish(fetch, failure("larger than " + sizeText(self->limits_.maxBytes)));
}

void WebDownloader::finish(emscripten_fetch_t* fetch, DownloadStatus status) {
    const auto found = running_.find(fetch);
    if (found == running_.end()) return;
    const DownloadId id = found->second;
    if (status.state == DownloadState::Failed)
        Log::write("web", "download " + std::to_string(id) + " failed: " + status.error);
    if (results_.count(id)) results_[id] = std::move(status);
    stop(fetch);
}

void WebDownloader::stop(emscripten_fetch_t* fetch) {
    // The entry goes first, because aborting or closing can call failed() again, which then finds
    // nothing to do. The abort comes before the close, since it still needs the fetch's id.
    running_.erase(fetch);
    drift_abort_fetch(fetch->id);
    emscripten_fetch_close(fetch);
}

}  // namespace platform::web
