#pragma once
// Web downloads that the game polls frame by frame; the frame never waits on the network.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

using DownloadId = std::uint64_t;

enum class DownloadState { Pending, Done, Failed };

struct DownloadStatus {
    DownloadState state = DownloadState::Failed;
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;  // the body once Done, else empty
    std::string error;                                       // why, once Failed
};

struct DownloadLimits {
    std::size_t maxBytes = std::size_t{16} * 1024 * 1024;  // a larger body fails the download
    std::chrono::milliseconds timeout{20000};  // for the whole transfer, redirects included
    long maxRedirects = 5;
};

class Downloader {
public:
    virtual ~Downloader() = default;
    // Only http and https addresses are fetched; any other fails at once without touching the
    // network. The id stays valid until cancel().
    virtual DownloadId start(const std::string& url) = 0;
    // An id that was never started or was cancelled reads as Failed.
    virtual DownloadStatus poll(DownloadId id) const = 0;
    // Stops the transfer if it still runs and forgets the download and its bytes.
    virtual void cancel(DownloadId id) = 0;
};

}  // namespace platform
