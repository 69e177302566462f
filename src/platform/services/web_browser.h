#pragma once
// Opening a web address in the player's browser. Every address passes the same check first (http
// or https, printable ASCII only); a refused one is logged and nothing is opened.
#include <sys/types.h>

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform {

class WebBrowser {
public:
    virtual ~WebBrowser() = default;
    // True when the address was accepted and handed on.
    bool openUrl(const std::string& url);

protected:
    virtual bool launch(const std::string& url) = 0;
};

// The desktop: runs xdg-open with the address as its one argument, with no shell in between.
// xdg-open may live as long as the browser it starts, so one worker, started with the first
// address, collects every finished helper; helpers still running when the browser goes are left
// to the system.
class SystemBrowser final : public WebBrowser {
public:
    SystemBrowser() = default;
    ~SystemBrowser() override;
    SystemBrowser(const SystemBrowser&) = delete;
    SystemBrowser& operator=(const SystemBrowser&) = delete;

    // Helpers started and not yet finished.
    std::size_t running() const;

protected:
    bool launch(const std::string& url) override;

private:
    void collect();
    void collectFinished();  // with mutex_ held

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<pid_t> helpers_;
    bool stopping_ = false;
    std::thread collector_;
};

// Tests and headless runs: remembers what would have been opened, never starts a program.
class RecordingBrowser final : public WebBrowser {
public:
    const std::vector<std::string>& opened() const { return opened_; }

protected:
    bool launch(const std::string& url) override;

private:
    std::vector<std::string> opened_;
};

}  // namespace platform
