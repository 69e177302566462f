/*
 * Runs the downloader against a server on this machine and checks how each download ends. A test
 * adds its routes, starts the server, starts a download and polls its id until the state is
 * decided. Covered are success, HTTP errors, the size cap, refused schemes, redirects, timeouts
 * and cancelling. Routes are added before server.start(), since the server thread then reads them
 * without a lock.
 */
#include "platform/services/curl_downloader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "local_http_server.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;

using testing_support::LocalHttpServer;

// Polls until the download is no longer pending (or a generous bound passes, so a broken
// downloader fails the test instead of hanging it).
DownloadStatus waitFor(const Downloader& downloader, DownloadId id) {
    // A steady clock keeps the bound independent of changes to the system time. 15 s exceeds the
    // longest timeout set in these tests, 10 s, so a download can report its own timeout first.
    const auto deadline = std::chrono::steady_clock::now() + 15s;
    auto status = downloader.poll(id);
    while (status.state == DownloadState::Pending && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(5ms);
        status = downloader.poll(id);
    }
    return status;
}

// A status without bytes gives an empty string, so this alone cannot tell a missing body from an
// empty one.
std::string bodyOf(const DownloadStatus& status) {
    return status.bytes ? std::string(status.bytes->begin(), status.bytes->end()) : std::string();
}

class CurlDownloaderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Set once before the first test of the suite; the final 1 overwrites a value already in
        // the environment.
        setenv("NO_PROXY", "127.0.0.1", 1);
    }  // a proxy must not answer for us

    // Each test gets a new server. It outlives the downloader, which is a local of the test body
    // and is destroyed first.
    LocalHttpServer server;
};

TEST_F(CurlDownloaderTest, DownloadsABody) {
    server.route("/music.ogg", {"HTTP/1.1 200 OK\r\nContent-Length: 11", "hello world"});
    server.start();
    CurlDownloader downloader;
    const auto id = downloader.start(server.url("/music.ogg"));
    const auto status = waitFor(downloader, id);
    ASSERT_EQ(status.state, DownloadState::Done) << status.error;
    EXPECT_EQ(bodyOf(status), "hello world");
    // Polling a finished download does not use it up.
    EXPECT_EQ(waitFor(downloader, id).state, DownloadState::Done) << "stays until released";
    // cancel() also releases a finished download; after that its id counts as failed.
    downloader.cancel(id);
    EXPECT_EQ(downloader.poll(id).state, DownloadState::Failed);
}

TEST_F(CurlDownloaderTest, ErrorStatusesFail) {
    server.route("/gone", {"HTTP/1.1 500 Internal Server Error\r\nContent-Length: 4", "oops"});
    server.start();
    CurlDownloader downloader;
    // No route has this path, so the server falls back to its 404 reply.
    const auto missing = waitFor(downloader, downloader.start(server.url("/nothing-here")));
    EXPECT_EQ(missing.state, DownloadState::Failed);
    EXPECT_THAT(missing.error, HasSubstr("404"));
    EXPECT_FALSE(missing.bytes);
    const auto broken = waitFor(downloader, downloader.start(server.url("/gone")));
    EXPECT_THAT(broken.error, HasSubstr("500"));
}

TEST_F(CurlDownloaderTest, BodiesOverTheCapFail) {
    const std::string big(4096, 'x');
    // The declared length already exceeds the cap. The next route declares none, so there the
    // limit has to be applied to the bytes that arrive.
    server.route("/declared", {"HTTP/1.1 200 OK\r\nContent-Length: 4096", big});
    server.route("/undeclared", {"HTTP/1.1 200 OK", big});  // length known only at the end
    // Exactly 1024 bytes, equal to the cap, must still succeed: the limit is inclusive.
    server.route("/fits", {"HTTP/1.1 200 OK", std::string(1024, 'y')});
    server.start();
    CurlDownloader downloader({.maxBytes = 1024, .timeout = 10s});
    for (const char* path : {"/declared", "/undeclared"}) {
        const auto status = waitFor(downloader, downloader.start(server.url(path)));
        EXPECT_EQ(status.state, DownloadState::Failed) << path;
        EXPECT_THAT(status.error, HasSubstr("larger than the cap of 1024 bytes")) << path;
    }
    EXPECT_EQ(waitFor(downloader, downloader.start(server.url("/fits"))).state,
              DownloadState::Done);
}

TEST_F(CurlDownloaderTest, OtherSchemesAreRefusedWithoutTheNetwork) {
    CurlDownloader downloader;
    for (const char* url :
         {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/", "", "http://a b/"}) {
        // No server is started here, and a single poll replaces waitFor: the refusal must be in
        // place when start() returns. The last two entries are an empty URL and one with a space
        // in its host.
        const auto id = downloader.start(url);
        const auto status = downloader.poll(id);  // decided at once, nothing pending
        EXPECT_EQ(status.state, DownloadState::Failed) << url;
        EXPECT_FALSE(status.error.empty()) << url;
    }
}

TEST_F(CurlDownloaderTest, RedirectsAreFollowedToHttpOnly) {
    // The location is only a path, so it must be resolved against the address of the first
    // request.
    server.route("/hop", {"HTTP/1.1 302 Found\r\nLocation: /target\r\nContent-Length: 0", ""});
    server.route("/target", {"HTTP/1.1 200 OK\r\nContent-Length: 2", "ok"});
    // The first address is plain http, so the scheme has to be checked again at the redirect, not
    // just in start().
    server.route("/to-file",
                 {"HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0", ""});
    server.route("/to-ftp",
                 {"HTTP/1.1 302 Found\r\nLocation: ftp://127.0.0.1/x\r\nContent-Length: 0", ""});
    // Redirects to itself, so only the limit of three can end it before the timeout.
    server.route("/loop", {"HTTP/1.1 302 Found\r\nLocation: /loop\r\nContent-Length: 0", ""});
    server.start();
    CurlDownloader downloader({.maxBytes = 1024, .timeout = 10s, .maxRedirects = 3});
    EXPECT_EQ(bodyOf(waitFor(downloader, downloader.start(server.url("/hop")))), "ok");
    for (const char* path : {"/to-file", "/to-ftp"}) {
        const auto status = waitFor(downloader, downloader.start(server.url(path)));
        EXPECT_EQ(status.state, DownloadState::Failed) << path;
        EXPECT_THAT(status.error, HasSubstr("refused scheme")) << path;
    }
    const auto looping = waitFor(downloader, downloader.start(server.url("/loop")));
    EXPECT_THAT(looping.error, HasSubstr("more than 3 redirects"));
}

TEST_F(CurlDownloaderTest, ASilentServerTimesOut) {
    server.route("/silent", {"", "", /*hang=*/true});
    server.start();
    // The short timeout ends the download long before the 15 s bound of waitFor.
    CurlDownloader downloader({.maxBytes = 1024, .timeout = 300ms});
    const auto status = waitFor(downloader, downloader.start(server.url("/silent")));
    EXPECT_EQ(status.state, DownloadState::Failed);
    EXPECT_THAT(status.error, HasSubstr("timed out"));
}

TEST_F(CurlDownloaderTest, CancellingForgetsARunningDownload) {
    server.route("/silent", {"", "", /*hang=*/true});
    server.start();
    // The timeout is long, so the failure seen after cancel() comes from cancelling and not from
    // time running out.
    CurlDownloader downloader({.maxBytes = 1024, .timeout = 10s});
    const auto id = downloader.start(server.url("/silent"));
    EXPECT_EQ(downloader.poll(id).state, DownloadState::Pending);
    downloader.cancel(id);
    EXPECT_EQ(downloader.poll(id).state, DownloadState::Failed);
    // A cancelled id leaves no trace: the error speaks of an unknown download, not of a cancelled
    // one.
    EXPECT_EQ(downloader.poll(id).error, "no such download");
}

}  // namespace
}  // namespace platform
