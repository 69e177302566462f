#pragma once
// Downloads through the browser (emscripten's fetch, an XMLHttpRequest underneath). The browser
// calls back between frames on the page's one thread; the game polls as it does on the desktop.
// The browser follows redirects itself (the same-origin rules of the page apply to every one).
#include <map>

#include "platform/services/downloader.h"

struct emscripten_fetch_t;

namespace platform::web {

class WebDownloader final : public Downloader {
public:
    explicit WebDownloader(DownloadLimits limits = {});
    ~WebDownloader() override;
    WebDownloader(const WebDownloader&) = delete;
    WebDownloader& operator=(const WebDownloader&) = delete;

    DownloadId start(const std::string& url) override;
    DownloadStatus poll(DownloadId id) const override;
    void cancel(DownloadId id) override;

private:
    static void succeeded(emscripten_fetch_t* fetch);
    static void failed(emscripten_fetch_t* fetch);
    static void progressed(emscripten_fetch_t* fetch);
    void finish(emscripten_fetch_t* fetch, DownloadStatus status);
    void stop(emscripten_fetch_t* fetch);

    DownloadLimits limits_;
    std::map<DownloadId, DownloadStatus> results_;
    std::map<emscripten_fetch_t*, DownloadId> running_;
    DownloadId nextId_ = 1;
};

}  // namespace platform::web
