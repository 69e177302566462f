/*
 * Copies the text of the settings file between the browser's storage and the page's files, byte
 * for byte in both directions. With nothing to copy, either function returns and leaves the other
 * side as it was.
 */
#include "platform/app/web/web_settings.h"

#include <fstream>
#include <sstream>

#include "platform/base/log.h"

namespace platform::web {

void restoreSettingsFile(BrowserStorage& storage, const std::filesystem::path& file) {
    const StorageReading kept = storage.read(kSettingsName);
    if (kept.state != StorageReading::State::Found) return;
    std::error_code ec;
    // The error code keeps a failure here from throwing; the file then does not open, and the
    // stream test below reports it.
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << kept.text;
    if (!out) Log::write("settings", "the settings kept in the browser cannot be put back");
}

void keepSettingsFile(BrowserStorage& storage, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return;  // nothing written yet: the defaults hold
    std::ostringstream text;
    text << in.rdbuf();
    if (!storage.write(kSettingsName, text.str()))
        Log::write("settings", "the browser's storage refused the settings");
}

}  // namespace platform::web
