#pragma once
// The browser's side of the game's services: web addresses open in a new tab, vibration through
// the Vibration API where the browser has one, and the language the browser is set to.
#include <string>

#include "platform/services/device.h"
#include "platform/services/web_browser.h"

namespace platform::web {

// A new tab with no way back to this page (noopener). A browser that blocks the tab (no recent
// tap) leaves a log line.
class TabBrowser final : public WebBrowser {
protected:
    bool launch(const std::string& url) override;
};

class BrowserDevice final : public Device {
public:
    using Device::Device;
    void vibrate() override;
    // navigator.language ("ru-RU", "zh-TW", ...), read once.
    SystemLanguage systemLanguage() const override;

private:
    mutable bool known_ = false;
    mutable SystemLanguage language_ = SystemLanguage::Unknown;
};

}  // namespace platform::web
