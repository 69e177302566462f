#pragma once
// The save folder a command uses: --save-dir DIR, else the player's own; created if missing. When
// it cannot be made (a file stands in its place, no permission), the game plays without saving.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/app/command_line.h"

namespace platform::app {

struct SaveDir {
    std::optional<std::filesystem::path> dir;  // empty path: nothing is saved (see notice)
    std::string error;                         // when no folder is named at all
    std::string notice;                        // said once when the game plays without saving
};

SaveDir saveDirFrom(const CommandLine& line);

}  // namespace platform::app
