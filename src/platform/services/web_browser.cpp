#include "platform/services/web_browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

#include "platform/base/log.h"
#include "platform/services/web_url.h"

extern char** environ;

namespace platform {

bool WebBrowser::openUrl(const std::string& url) {
    if (const auto problem = webUrlProblem(url)) {
        Log::write("web", "not opening a web address: " + *problem);
        return false;
    }
    Log::write("web", "opening " + url);
    return launch(url);
}

bool SystemBrowser::launch(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (const int error = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ)) {
        Log::write("web", std::string("cannot start xdg-open: ") + std::strerror(error));
        return false;
    }
    // The browser may take its time; reap the helper off the main thread so it leaves no zombie.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}

bool RecordingBrowser::launch(const std::string& url) {
    opened_.push_back(url);
    return true;
}

}  // namespace platform
