#pragma once
// The save folder a command uses: --save-dir DIR, else the player's own; created if missing.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/app/command_line.h"

namespace platform::app {

struct SaveDir {
    std::optional<std::filesystem::path> dir;
    std::string error;  // when there is no usable folder
};

SaveDir saveDirFrom(const CommandLine& line);

}  // namespace platform::app
