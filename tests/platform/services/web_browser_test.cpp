/*
 * Covers the check on web addresses, the browser that only records them, and the one that hands
 * them to xdg-open. The system browser is tested for real, but with a small script put first on
 * PATH in place of the desktop's xdg-open, so no browser window opens. The script runs in another
 * process, so the tests poll with a time limit for the file it writes or for the helper count to
 * drop. Thread counts come from /proc, which ties that part to Linux.
 */
#include "platform/services/web_browser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/base/log.h"
#include "platform/services/web_url.h"

namespace platform {
namespace {

TEST(WebUrlTest, OnlySaneHttpAndHttpsAddressesPass) {
    for (const char* good :
         {"http://example.org", "https://example.org/a/b?c=d#e", "HTTPS://EXAMPLE.ORG",
          "http://127.0.0.1:8080/x", "https://user@example.org/", "http://[::1]/"})
        EXPECT_EQ(webUrlProblem(good), std::nullopt) << good;

    struct Case {
        // A std::string and not a char pointer, because one case holds a zero byte that would end
        // a C string early.
        std::string url;
        const char* problem;
    };
    // Each text is a part of the expected message. The case with the zero byte gives its length:
    // 19 characters up to the slash, the zero and the x make 21; without it the string would stop
    // at the slash and be a good address.
    const Case bad[] = {
        {"", "empty"},
        {"file:///etc/passwd", "scheme \"file\" is refused"},
        {"ftp://example.org/x", "scheme \"ftp\" is refused"},
        {"javascript://alert(1)", "scheme \"javascript\" is refused"},
        {"example.org", "no scheme"},
        {"https://", "no host"},
        {"http:///path", "no host"},
        {"http://:80/", "no host"},
        {"http://example.org/a b", "space"},
        {"http://example.org/\n--flag", "control character"},
        {std::string("http://example.org/\0x", 21), "control character"},
        {"http://example.org/\x7f", "control character"},
        {"http://ex\xc3\xa4mple.org/", "non-ASCII"},
        {"http://example.org/" + std::string(5000, 'a'), "longer than"},
    };
    for (const auto& c : bad) {
        const auto problem = webUrlProblem(c.url);
        // Must stop here when no problem is found, as the next line reads the message.
        ASSERT_TRUE(problem) << c.url;
        EXPECT_THAT(*problem, ::testing::HasSubstr(c.problem)) << c.url;
    }
}

TEST(RecordingBrowserTest, RecordsAcceptedAddressesOnly) {
    Log::clear();
    RecordingBrowser browser;
    EXPECT_TRUE(browser.openUrl("https://example.org/game"));
    EXPECT_FALSE(browser.openUrl("file:///etc/passwd"));
    // Scheme and host are good here; the spaces after them get it refused.
    EXPECT_FALSE(browser.openUrl("https://example.org/;rm -rf ~"));
    EXPECT_THAT(browser.opened(), ::testing::ElementsAre("https://example.org/game"));
    EXPECT_TRUE(Log::contains("[web] not opening a web address: the scheme \"file\" is refused"));
}

namespace fs = std::filesystem;

// An xdg-open of the test's own, first on PATH while the object lives.
class FakeXdgOpen {
public:
    // Keeps the old PATH behind the new folder, so the script still finds tools such as mv and
    // sleep. The old value is read before setenv changes it, and an unset PATH is held as empty
    // text because a string cannot be made from null.
    explicit FakeXdgOpen(const std::string& script)
        : bin_(fs::temp_directory_path() / ("drift-fake-xdg-open-" + std::to_string(getpid()))),
          savedPath_(getenv("PATH") ? getenv("PATH") : "") {
        fs::remove_all(bin_);
        fs::create_directories(bin_);
        std::ofstream(bin_ / "xdg-open") << "#!/bin/sh\n" << script;
        // A file made by a stream is not executable, and without that bit it could not be run as a
        // program.
        fs::permissions(bin_ / "xdg-open", fs::perms::owner_all);
        setenv("PATH", (bin_.string() + ":" + savedPath_).c_str(), 1);
    }
    ~FakeXdgOpen() {
        setenv("PATH", savedPath_.c_str(), 1);
        fs::remove_all(bin_);
    }
    // A copy would put PATH back and delete the folder while the first object still needs them.
    FakeXdgOpen(const FakeXdgOpen&) = delete;
    FakeXdgOpen& operator=(const FakeXdgOpen&) = delete;
    const fs::path& bin() const { return bin_; }

private:
    fs::path bin_;
    std::string savedPath_;
};

// Linux lists one entry per thread of the process in this folder.
std::size_t threadsOfThisProcess() {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& task : fs::directory_iterator("/proc/self/task")) ++n;
    return n;
}

// The thread count once it has come down to `expected`, or after two seconds: a joined thread
// can stay listed for a moment while the kernel reaps it, more so on a busy machine.
std::size_t threadsOnceDownTo(std::size_t expected) {
    std::size_t n = threadsOfThisProcess();
    for (int i = 0; i < 200 && n > expected; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        n = threadsOfThisProcess();
    }
    return n;
}

// The address reaches the program as one argument, exactly as given: no shell ever sees it.
TEST(SystemBrowserTest, HandsTheAddressToXdgOpenWithoutAShell) {
    const auto received =
        fs::temp_directory_path() / ("drift-xdg-open-received-" + std::to_string(getpid()));
    // A file left from an earlier process with the same id would end the wait at once.
    fs::remove(received);
    // Writes the argument count and the first argument to a .part file, then renames it. The loop
    // below waits for the final name, so it cannot read a half-written file.
    const FakeXdgOpen fake("printf '%s|%s' \"$#\" \"$1\" > \"" + received.string() +
                           ".part\"\nmv \"" + received.string() + ".part\" \"" + received.string() +
                           "\"\n");
    // A shell would act on the $(), the backticks, the semicolon and the bar. There are no spaces,
    // which the address check would refuse.
    const std::string url = "https://example.org/?q=$(touch%20x)&a=`id`;b|c";
    ASSERT_TRUE(SystemBrowser().openUrl(url));
    // Waits at most 500 times 10 ms, 5 s, for the script in its own process.
    for (int i = 0; i < 500 && !fs::exists(received); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::stringstream text;
    text << std::ifstream(received).rdbuf();
    EXPECT_EQ(text.str(), "1|" + url);
    fs::remove(received);
}

// A player who taps links again and again: one worker collects every helper, however many there
// are, and none is left behind once they have finished.
TEST(SystemBrowserTest, ManyAddressesShareOneWorkerAndLeaveNoHelperBehind) {
    // Each helper lives for a second, long enough to be counted as running after the loop.
    const FakeXdgOpen fake("sleep 1\n");
    const std::size_t before = threadsOfThisProcess();
    {
        // The inner scope ends the browser before the last count, so its worker must be gone by
        // then as well.
        SystemBrowser browser;
        for (int i = 0; i < 30; ++i)
            ASSERT_TRUE(browser.openUrl("https://example.org/" + std::to_string(i)));
        // Thirty helpers may add one thread at most, not one each.
        EXPECT_LE(threadsOfThisProcess(), before + 1);
        EXPECT_GT(browser.running(), 0u);
        for (int i = 0; i < 1000 && browser.running() > 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(browser.running(), 0u);
    }
    EXPECT_EQ(threadsOnceDownTo(before), before);
}

}  // namespace
}  // namespace platform
