#pragma once
// Downloads with libcurl on one worker thread that runs every transfer at once. Redirects are
// followed a few times, to http and https only.
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/services/downloader.h"

namespace platform {

class CurlDownloader final : public Downloader {
public:
    explicit CurlDownloader(DownloadLimits limits = {});
    ~CurlDownloader() override;
    CurlDownloader(const CurlDownloader&) = delete;
    CurlDownloader& operator=(const CurlDownloader&) = delete;

    DownloadId start(const std::string& url) override;
    DownloadStatus poll(DownloadId id) const override;
    void cancel(DownloadId id) override;

    struct Transfer;  // one download on the worker thread

private:
    void run();
    void wake();
    void adoptRequests();
    void dropCancelled();
    void collectFinished();
    void finish(Transfer& transfer, DownloadStatus status);

    DownloadLimits limits_;
    void* multi_ = nullptr;  // CURLM*, kept out of this header

    mutable std::mutex mutex_;
    std::map<DownloadId, DownloadStatus> results_;
    std::vector<std::unique_ptr<Transfer>> requested_;  // not yet handed to the worker
    std::vector<DownloadId> cancelled_;
    DownloadId nextId_ = 1;
    bool stopping_ = false;

    std::vector<std::unique_ptr<Transfer>> running_;  // worker thread only
    std::thread worker_;
};

}  // namespace platform
