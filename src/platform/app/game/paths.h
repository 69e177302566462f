#pragma once
// Where the game finds its assets and keeps its saves.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform::game {

// $XDG_DATA_HOME/drift-runner, else ~/.local/share/drift-runner; nothing when neither is known.
std::optional<std::filesystem::path> defaultSaveDir();

// Creates the folder if missing; the error text when it cannot be used.
std::optional<std::string> prepareSaveDir(const std::filesystem::path& dir);

// The running program's own file (from /proc), empty when unknown.
std::filesystem::path executablePath();

// $DRIFT_ASSETS if set, else <exe dir>/../assets, else <exe dir>/assets, else the source tree's.
std::filesystem::path findAssetsDir(const std::filesystem::path& executable = executablePath());

// Where sounds are looked for: the assets' audio/, then the sounds the build generates beside the
// executable (<build>/assets/audio).
std::vector<std::filesystem::path> audioFolders(
    const std::filesystem::path& assetsDir,
    const std::filesystem::path& executable = executablePath());

}  // namespace platform::game
