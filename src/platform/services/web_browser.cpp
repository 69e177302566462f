/*
 * Checks an address in openUrl() and passes an accepted one to the launch() of the concrete
 * browser. SystemBrowser starts a helper process and notes its pid in helpers_, which the calling
 * threads and one worker thread share under mutex_; RecordingBrowser just stores the address.
 */
#include "platform/services/web_browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "platform/base/log.h"
#include "platform/services/web_url.h"

extern char** environ;

namespace platform {
namespace {

// How often the worker looks for finished helpers while any runs.
constexpr std::chrono::milliseconds kCollectInterval{200};

}  // namespace

bool WebBrowser::openUrl(const std::string& url) {
    if (const auto problem = webUrlProblem(url)) {
        Log::write("web", "not opening a web address: " + *problem);
        return false;
    }
    Log::write("web", "opening " + url);
    return launch(url);
}

bool SystemBrowser::launch(const std::string& url) {
    // posix_spawnp() takes pointers to mutable characters, so the arguments are local copies that
    // outlive the call.
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // The error number is the return value; errno is not used here.
    if (const int error = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ)) {
        Log::write("web", std::string("cannot start xdg-open: ") + std::strerror(error));
        return false;
    }
    std::lock_guard lock(mutex_);
    helpers_.push_back(pid);
    // Started under the lock, so two simultaneous calls cannot both create the worker.
    if (!collector_.joinable()) collector_ = std::thread([this] { collect(); });
    wake_.notify_one();
    return true;
}

SystemBrowser::~SystemBrowser() {
    {
        // Set under the lock, so the worker cannot miss it between testing stopping_ and going to
        // sleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (collector_.joinable()) collector_.join();
    std::lock_guard lock(mutex_);
    collectFinished();
}

std::size_t SystemBrowser::running() const {
    std::lock_guard lock(mutex_);
    return helpers_.size();
}

// Polls rather than waits on one helper, so that a browser left open does not keep the helpers
// started after it from being collected.
void SystemBrowser::collect() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        collectFinished();
        // With no helpers it sleeps until notified, so an idle game does no polling.
        if (helpers_.empty())
            wake_.wait(lock, [this] { return stopping_ || !helpers_.empty(); });
        else
            wake_.wait_for(lock, kCollectInterval, [this] { return stopping_; });
    }
}

void SystemBrowser::collectFinished() {
    std::erase_if(helpers_, [](pid_t pid) {
        // WNOHANG returns at once for a running helper, which stays listed. ECHILD means there is
        // no such child left to wait for, so the entry goes too.
        const pid_t done = waitpid(pid, nullptr, WNOHANG);
        return done == pid || (done < 0 && errno == ECHILD);
    });
}

bool RecordingBrowser::launch(const std::string& url) {
    opened_.push_back(url);
    return true;
}

}  // namespace platform
