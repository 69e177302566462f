#pragma once
// The player's settings (settings.json, the graphics quality) in the browser: the page's files
// live in memory, so the file's text is kept in the browser's storage beside the store and put
// back before the settings are read. Settings reads it as it reads any file: a bad text gives
// the defaults with a log line.
#include <filesystem>

#include "platform/app/web/browser_storage.h"

namespace platform::web {

inline constexpr const char* kSettingsName = "drift-runner.settings";

void restoreSettingsFile(BrowserStorage& storage, const std::filesystem::path& file);
// After each change of the settings.
void keepSettingsFile(BrowserStorage& storage, const std::filesystem::path& file);

}  // namespace platform::web
