#include <emscripten.h>

#include <cstdlib>

#include "platform/app/web/browser_storage.h"

namespace {

// *state: 0 found, 1 missing, 2 the storage cannot be used. The text is malloc'ed for the caller.
EM_JS(char*, drift_storage_read, (const char* name, int* state), {
    try {
        var text = window.localStorage.getItem(UTF8ToString(name));
        if (text == null) {
            HEAP32[state >> 2] = 1;
            return 0;
        }
        // lengthBytesUTF8 leaves out the closing zero, hence the extra byte. An empty entry thus
        // still gives a one-byte copy and counts as found, while a missing one gives a null
        // pointer.
        var size = lengthBytesUTF8(text) + 1;
        var copy = _malloc(size);
        stringToUTF8(text, copy, size);
        HEAP32[state >> 2] = 0;
        return copy;
    } catch (e) {
        HEAP32[state >> 2] = 2;
        return 0;
    }
});

// A tab that has handed the store to another one (page/tabs.js) writes nothing more.
EM_JS(int, drift_storage_write, (const char* name, const char* text), {
    if (window.driftTabs && !window.driftTabs.owned()) return 0;
    try {
        window.localStorage.setItem(UTF8ToString(name), UTF8ToString(text));
        return 1;
    } catch (e) {
        return 0;
    }
});

}  // namespace

namespace platform::web {

StorageReading LocalStorage::read(const std::string& name) {
    int state = 2;
    char* text = drift_storage_read(name.c_str(), &state);
    StorageReading reading;
    reading.state = state == 0   ? StorageReading::State::Found
                    : state == 1 ? StorageReading::State::Missing
                                 : StorageReading::State::Unavailable;
    // The copy came from _malloc, so it goes back through free, not delete.
    if (text) {
        reading.text = text;
        std::free(text);
    }
    return reading;
}

bool LocalStorage::write(const std::string& name, const std::string& text) {
    return drift_storage_write(name.c_str(), text.c_str()) != 0;
}

}  // namespace platform::web
