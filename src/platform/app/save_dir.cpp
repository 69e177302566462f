/*
 * Picks the folder and prepares it; a caller must check for no value (stop with the error) before
 * it tests for an empty path (play on with the notice).
 */
#include "platform/app/save_dir.h"

#include "platform/app/game/paths.h"

namespace platform::app {

SaveDir saveDirFrom(const CommandLine& line) {
    std::optional<std::filesystem::path> dir;
    if (auto given = line.text("--save-dir"))
        dir = *given;
    else
        dir = game::defaultSaveDir();
    if (!dir)
        return {std::nullopt,
                "no save folder: neither XDG_DATA_HOME nor HOME is set; give --save-dir DIR",
                {}};
    if (auto problem = game::prepareSaveDir(*dir))
        return {std::filesystem::path(), {}, *problem + "; playing without saving"};
    return {dir, {}, {}};
}

}  // namespace platform::app
