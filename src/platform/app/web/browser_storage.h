#pragma once
// Named texts kept by the browser for this site (localStorage on the page; a map in tests).
#include <string>

namespace platform::web {

struct StorageReading {
    enum class State { Found, Missing, Unavailable } state = State::Missing;
    std::string text;
};

class BrowserStorage {
public:
    virtual ~BrowserStorage() = default;
    // Unavailable: the browser refuses the storage to this page (blocked cookies, some private
    // modes).
    virtual StorageReading read(const std::string& name) = 0;
    // False when the text was not kept (storage full or refused).
    virtual bool write(const std::string& name, const std::string& text) = 0;
};

// The page's localStorage: synchronous, kept by the browser across reloads and closed tabs.
class LocalStorage final : public BrowserStorage {
public:
    StorageReading read(const std::string& name) override;
    bool write(const std::string& name, const std::string& text) override;
};

}  // namespace platform::web
