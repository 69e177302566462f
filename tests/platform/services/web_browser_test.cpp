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
        std::string url;
        const char* problem;
    };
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
        ASSERT_TRUE(problem) << c.url;
        EXPECT_THAT(*problem, ::testing::HasSubstr(c.problem)) << c.url;
    }
}

TEST(RecordingBrowserTest, RecordsAcceptedAddressesOnly) {
    Log::clear();
    RecordingBrowser browser;
    EXPECT_TRUE(browser.openUrl("https://example.org/game"));
    EXPECT_FALSE(browser.openUrl("file:///etc/passwd"));
    EXPECT_FALSE(browser.openUrl("https://example.org/;rm -rf ~"));
    EXPECT_THAT(browser.opened(), ::testing::ElementsAre("https://example.org/game"));
    EXPECT_TRUE(Log::contains("[web] not opening a web address: the scheme \"file\" is refused"));
}

// The address reaches the program as one argument, exactly as given: no shell ever sees it.
TEST(SystemBrowserTest, HandsTheAddressToXdgOpenWithoutAShell) {
    namespace fs = std::filesystem;
    const auto bin =
        fs::temp_directory_path() / ("drift-fake-xdg-open-" + std::to_string(getpid()));
    fs::remove_all(bin);
    fs::create_directories(bin);
    const auto received = bin / "received";
    const auto fake = bin / "xdg-open";
    std::ofstream(fake) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"" << received.string()
                        << ".part\"\n"
                        << "mv \"" << received.string() << ".part\" \"" << received.string()
                        << "\"\n";
    fs::permissions(fake, fs::perms::owner_all);
    const std::string savedPath = getenv("PATH") ? getenv("PATH") : "";
    setenv("PATH", (bin.string() + ":" + savedPath).c_str(), 1);

    const std::string url = "https://example.org/?q=$(touch%20x)&a=`id`;b|c";
    const bool opened = SystemBrowser().openUrl(url);
    setenv("PATH", savedPath.c_str(), 1);
    ASSERT_TRUE(opened);
    for (int i = 0; i < 500 && !fs::exists(received); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::stringstream text;
    text << std::ifstream(received).rdbuf();
    EXPECT_EQ(text.str(), "1|" + url);
    fs::remove_all(bin);
}

}  // namespace
}  // namespace platform
