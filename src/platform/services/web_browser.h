#pragma once
// Opening a web address in the player's browser. Every address passes the same check first (http
// or https, printable ASCII only); a refused one is logged and nothing is opened.
#include <string>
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
class SystemBrowser final : public WebBrowser {
protected:
    bool launch(const std::string& url) override;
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
