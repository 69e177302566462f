#pragma once
// The saved state of the browser's store as one JSON text: every key with its type and its 32
// bits, so a float comes back bit for bit (NaN and -0 included).
//   {"format": "drift-runner-prefs", "version": 1,
//    "prefs": {"coin": ["int", 17], "volume": ["float", 1061997773]}}
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs/prefs_value.h"

namespace platform::web {

std::string encodePrefs(const std::vector<PrefsEntry>& entries);

// The entries sorted by key name, or nothing with `error` saying what is wrong with the text.
std::optional<std::vector<PrefsEntry>> decodePrefs(std::string_view text, std::string& error);

// Takes out what the game must not load: keys longer than any it writes, and NaN or infinite
// floats (a NaN record never heals); returns a line for each.
std::vector<std::string> dropUnusable(std::vector<PrefsEntry>& entries);

}  // namespace platform::web
