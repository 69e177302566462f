#pragma once
// Recordings on disk: written whole or not at all, read only from a plain file.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform::replay {

// Writes `text` beside `file` and renames it into place, so a reader finds the old file or the
// new one, never half of one. A symbolic link standing at `file` is replaced, never followed.
bool writeFileAtomically(const std::filesystem::path& file, std::string_view text,
                         std::string& error);

// The file's text when it is a plain file (not a symbolic link, a folder or a device) of at
// most `maxBytes`; nullopt with `error` otherwise. A missing file gives nullopt, error empty.
std::optional<std::string> readPlainFile(const std::filesystem::path& file, std::size_t maxBytes,
                                         std::string& error);

}  // namespace platform::replay
