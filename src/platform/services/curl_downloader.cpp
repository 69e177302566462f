/*
 * Runs downloads on a worker thread that drives one libcurl multi handle, while callers only touch
 * maps and lists guarded by mutex_. A request goes from start() into requested_, is adopted into
 * running_ by the worker, and ends in finish(), which replaces the Pending entry in results_ that
 * poll() reads. cancel() erases that entry at once and leaves the worker to drop the transfer
 * itself. Other threads use the multi handle only to wake the worker, until the destructor has
 * joined it.
 */
#include "platform/services/curl_downloader.h"

#include <curl/curl.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "platform/base/log.h"
#include "platform/services/web_url.h"

namespace platform {

// libcurl keeps pointers into this object (the write target and the error buffer), so it must not
// move while the easy handle lives. It is therefore held by unique_ptr and cannot be copied.
struct CurlDownloader::Transfer {
    DownloadId id = 0;
    std::string url;
    std::size_t maxBytes = 0;
    CURL* easy = nullptr;
    std::vector<std::uint8_t> body;
    bool overCap = false;
    char errorText[CURL_ERROR_SIZE] = {};

    Transfer(DownloadId i, std::string u, std::size_t cap)
        : id(i), url(std::move(u)), maxBytes(cap) {}
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
};

namespace {

constexpr const char* kWebProtocols = "http,https";

void logWeb(const std::string& message) {
    Log::write("web", message);
}

CURLM* asMulti(void* multi) {
    return static_cast<CURLM*>(multi);
}

// libcurl calls this for each piece of the body. With a cap of 10 and 8 bytes held, 2 more are
// accepted and 3 more are refused. Returning fewer bytes than were offered makes libcurl end the
// transfer with a write error, so overCap records the real reason for describeFailure().
std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<CurlDownloader::Transfer*>(user);
    const std::size_t n = size * count;
    if (transfer.body.size() + n > transfer.maxBytes) {
        transfer.overCap = true;
        return 0;  // aborts the transfer
    }
    transfer.body.insert(transfer.body.end(), data, data + n);
    return n;
}

// The easy handle of one download, or a reason it could not be made.
std::optional<std::string> prepare(CurlDownloader::Transfer& t, const DownloadLimits& limits) {
    // On a later failure the handle stays in t, whose destructor frees it.
    t.easy = curl_easy_init();
    if (!t.easy) return "libcurl could not make a transfer";
    // libcurl reads a timeout of 0 as no limit, so the value is kept at 1 ms or more.
    const long timeoutMs = std::max<long>(1, static_cast<long>(limits.timeout.count()));
    CURLcode ok = CURLE_OK;
    // The first option that fails sticks in ok and the remaining ones are skipped.
    // curl_easy_setopt is variadic, so numbers must arrive with the exact type it expects, hence
    // 1L and the casts.
    const auto set = [&](CURLoption option, auto value) {
        if (ok == CURLE_OK) ok = curl_easy_setopt(t.easy, option, value);
    };
    set(CURLOPT_URL, t.url.c_str());
#if LIBCURL_VERSION_NUM >= 0x075500
    set(CURLOPT_PROTOCOLS_STR, kWebProtocols);
    set(CURLOPT_REDIR_PROTOCOLS_STR, kWebProtocols);
#else
    set(CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
    set(CURLOPT_REDIR_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, limits.maxRedirects);
    set(CURLOPT_TIMEOUT_MS, timeoutMs);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    set(CURLOPT_WRITEFUNCTION, &appendBody);
    set(CURLOPT_WRITEDATA, static_cast<void*>(&t));
    set(CURLOPT_ERRORBUFFER, t.errorText);
    set(CURLOPT_USERAGENT, "DriftRunner");
    if (ok != CURLE_OK) return std::string("libcurl refused an option: ") + curl_easy_strerror(ok);
    return std::nullopt;
}

std::string describeFailure(const CurlDownloader::Transfer& t, CURLcode code,
                            const DownloadLimits& limits) {
    // The cap can be hit in two ways: libcurl refuses a size it knows is too large, or
    // appendBody() stops a body that grows past it. Both give the same message.
    if (t.overCap || code == CURLE_FILESIZE_EXCEEDED)
        return "the body is larger than the cap of " + std::to_string(limits.maxBytes) + " bytes";
    if (code == CURLE_OPERATION_TIMEDOUT)
        return "timed out after " + std::to_string(limits.timeout.count()) + " ms";
    if (code == CURLE_TOO_MANY_REDIRECTS)
        return "more than " + std::to_string(limits.maxRedirects) + " redirects";
    if (code == CURLE_UNSUPPORTED_PROTOCOL)
        return "redirected to a refused scheme (only http and https)";
    std::string text = curl_easy_strerror(code);
    if (t.errorText[0]) text.append(": ").append(t.errorText);
    return text;
}

DownloadStatus outcome(CurlDownloader::Transfer& t, CURLcode code, const DownloadLimits& limits) {
    if (code != CURLE_OK) return {DownloadState::Failed, nullptr, describeFailure(t, code, limits)};
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    // An HTTP error such as 404 still counts as CURLE_OK, so the status must be checked here.
    // Redirects have been followed by now, and what remains outside 200 to 299 fails.
    if (status < 200 || status >= 300)
        return {DownloadState::Failed, nullptr, "HTTP status " + std::to_string(status)};
    return {DownloadState::Done,
            std::make_shared<const std::vector<std::uint8_t>>(std::move(t.body)),
            {}};
}

void initCurlOnce() {
    // The static runs the global initialisation once per process, even if several downloaders are
    // constructed at the same time.
    static const bool done = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    if (!done) logWeb("libcurl could not be initialised; downloads will fail");
}

}  // namespace

CurlDownloader::CurlDownloader(DownloadLimits limits) : limits_(limits) {
    initCurlOnce();
    multi_ = curl_multi_init();
    // Without a multi handle no worker starts, and start() then refuses each request.
    if (multi_) worker_ = std::thread([this] { run(); });
}

// The order matters: set the flag, wake the worker out of its poll, and join it. Only then may
// this thread touch running_, whose easy handles must leave the multi handle before either is
// cleaned up.
CurlDownloader::~CurlDownloader() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    if (worker_.joinable()) {
        wake();
        worker_.join();
    }
    for (auto& t : running_) curl_multi_remove_handle(asMulti(multi_), t->easy);
    running_.clear();
    if (multi_) curl_multi_cleanup(asMulti(multi_));
}

DownloadId CurlDownloader::start(const std::string& url) {
    std::lock_guard lock(mutex_);
    const DownloadId id = nextId_++;
    const auto problem =
        multi_ ? webUrlProblem(url) : std::optional<std::string>("libcurl is not available");
    if (problem) {
        logWeb("download " + std::to_string(id) + " refused: " + *problem);
        // A refused request still gets an id and an entry, so poll() can report the reason.
        results_[id] = {DownloadState::Failed, nullptr, *problem};
        return id;
    }
    results_[id] = {DownloadState::Pending, nullptr, {}};
    requested_.push_back(std::make_unique<Transfer>(id, url, limits_.maxBytes));
    curl_multi_wakeup(asMulti(multi_));
    return id;
}

DownloadStatus CurlDownloader::poll(DownloadId id) const {
    std::lock_guard lock(mutex_);
    const auto it = results_.find(id);
    if (it == results_.end()) return {DownloadState::Failed, nullptr, "no such download"};
    return it->second;
}

// Erasing the result first makes finish() discard an outcome that arrives later. An unknown or
// already cancelled id stops here, and the id of a finished download matches nothing in
// dropCancelled().
void CurlDownloader::cancel(DownloadId id) {
    std::lock_guard lock(mutex_);
    if (results_.erase(id) == 0) return;
    std::erase_if(requested_, [&](const auto& t) { return t->id == id; });
    cancelled_.push_back(id);
    curl_multi_wakeup(asMulti(multi_));
}

void CurlDownloader::wake() {
    if (multi_) curl_multi_wakeup(asMulti(multi_));
}

// Adopting comes before dropping, so a request cancelled while it was being prepared is removed
// before this round moves any data.
void CurlDownloader::run() {
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return;
        }
        adoptRequests();
        dropCancelled();
        int stillRunning = 0;
        curl_multi_perform(asMulti(multi_), &stillRunning);
        collectFinished();
        // Sleeps until a socket is ready, a wakeup arrives or a second passes. A wakeup sent
        // before this call is remembered and ends it at once, so a request made since
        // adoptRequests() does not wait.
        curl_multi_poll(asMulti(multi_), nullptr, 0, 1000, nullptr);
    }
}

void CurlDownloader::adoptRequests() {
    std::vector<std::unique_ptr<Transfer>> fresh;
    {
        std::lock_guard lock(mutex_);
        // Swapping the list out keeps the lock short. It must also be released before finish(),
        // which locks the same non-recursive mutex.
        fresh.swap(requested_);
    }
    for (auto& t : fresh) {
        if (auto problem = prepare(*t, limits_)) {
            finish(*t, {DownloadState::Failed, nullptr, *problem});
            continue;
        }
        curl_multi_add_handle(asMulti(multi_), t->easy);
        running_.push_back(std::move(t));
    }
}

void CurlDownloader::dropCancelled() {
    std::vector<DownloadId> ids;
    {
        std::lock_guard lock(mutex_);
        ids.swap(cancelled_);
    }
    std::erase_if(running_, [&](const auto& t) {
        if (std::find(ids.begin(), ids.end(), t->id) == ids.end()) return false;
        curl_multi_remove_handle(asMulti(multi_), t->easy);
        return true;
    });
}

void CurlDownloader::collectFinished() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(asMulti(multi_), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        const auto it = std::find_if(running_.begin(), running_.end(), [&](const auto& t) {
            return t->easy == message->easy_handle;
        });
        if (it == running_.end()) continue;
        // Taking ownership keeps the transfer alive until finish() has returned, after its slot in
        // running_ is gone.
        auto transfer = std::move(*it);
        running_.erase(it);
        // The result is copied first because the message is no longer valid once its handle is
        // removed.
        const CURLcode code = message->data.result;
        curl_multi_remove_handle(asMulti(multi_), transfer->easy);
        finish(*transfer, outcome(*transfer, code, limits_));
    }
}

// Runs on the worker thread without the lock held. The log line is built before status is moved
// into the map.
void CurlDownloader::finish(Transfer& transfer, DownloadStatus status) {
    const auto what = "download " + std::to_string(transfer.id) + " of " + transfer.url;
    logWeb(status.state == DownloadState::Done
               ? what + ": " + std::to_string(status.bytes->size()) + " bytes"
               : what + " failed: " + status.error);
    std::lock_guard lock(mutex_);
    const auto it = results_.find(transfer.id);
    if (it != results_.end()) it->second = std::move(status);  // unless cancelled meanwhile
}

}  // namespace platform
