#include "platform/app/web/web_services.h"

#include <emscripten.h>

#include <cstdlib>

#include "platform/base/log.h"

namespace {

// Not "noopener" in the features: with it the browser hands back no window even when it opened
// one, and a blocked tab could not be told. The link back is cut by hand instead.
EM_JS(int, drift_open_tab, (const char* url), {
    var opened = window.open(UTF8ToString(url), "_blank");
    if (!opened) return 0;
    opened.opener = null;
    return 1;
});

EM_JS(int, drift_vibrate, (int milliseconds),
      { return navigator.vibrate && navigator.vibrate(milliseconds) ? 1 : 0; });

EM_JS(char*, drift_browser_language, (), {
    var language = navigator.language || "";
    var size = lengthBytesUTF8(language) + 1;
    var copy = _malloc(size);
    stringToUTF8(language, copy, size);
    return copy;
});

}  // namespace

namespace platform::web {

bool TabBrowser::launch(const std::string& url) {
    if (drift_open_tab(url.c_str())) return true;
    Log::write("web", "the browser blocked the new tab for " + url);
    return false;
}

void BrowserDevice::vibrate() {
    if (!drift_vibrate(400)) Log::write("device", "vibrate (this browser has no vibration)");
}

SystemLanguage BrowserDevice::systemLanguage() const {
    if (!known_) {
        char* language = drift_browser_language();
        language_ = languageFromLocale(language);
        std::free(language);
        known_ = true;
    }
    return language_;
}

}  // namespace platform::web
