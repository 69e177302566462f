/*
 * Works out where the game reads its assets and sounds and where it keeps its saves, from
 * environment variables, the place of the running program and folders on disk. The functions share
 * no state and look at the system anew on each call. A place that is not known comes back as
 * nullopt or an empty path, and a save folder that cannot be used as an error text.
 */
#include "platform/app/game/paths.h"

#include <cstdlib>
#include <system_error>

namespace platform::game {
namespace {

constexpr const char* kGameFolder = "drift-runner";

// An unset or empty variable counts as not set.
std::optional<std::filesystem::path> environmentPath(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::filesystem::path(value);
}

bool isDirectory(const std::filesystem::path& p) {
    // The error_code overload reports a missing or unreadable path as false instead of throwing.
    std::error_code ec;
    return std::filesystem::is_directory(p, ec);
}

}  // namespace

std::optional<std::filesystem::path> defaultSaveDir() {
    // A relative XDG_DATA_HOME is to be ignored, so saves never land where the game was started.
    if (auto xdg = environmentPath("XDG_DATA_HOME"); xdg && xdg->is_absolute())
        return *xdg / kGameFolder;
    if (auto home = environmentPath("HOME"); home && home->is_absolute())
        return *home / ".local" / "share" / kGameFolder;
    return std::nullopt;
}

std::optional<std::string> prepareSaveDir(const std::filesystem::path& dir) {
    std::error_code ec;
    // An error from exists() is not reported here: create_directories below sets `ec` afresh and
    // gives the reason.
    if (std::filesystem::exists(dir, ec) && !isDirectory(dir))
        return "the save folder " + dir.string() + " is not a folder";
    std::filesystem::create_directories(dir, ec);
    if (ec) return "cannot create the save folder " + dir.string() + ": " + ec.message();
    if (!isDirectory(dir)) return "the save folder " + dir.string() + " is not a folder";
    return std::nullopt;
}

std::filesystem::path executablePath() {
    std::error_code ec;
    auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : p;
}

std::filesystem::path findAssetsDir(const std::filesystem::path& executable) {
    if (auto fromEnv = environmentPath("DRIFT_ASSETS")) return *fromEnv;
    if (!executable.empty()) {
        // For /opt/game/bin/runner the first candidate is /opt/game/bin/../assets, returned as
        // /opt/game/assets if it holds a levels folder.
        const auto dir = executable.parent_path();
        // A build folder has an assets/ of its own with generated sounds only; levels tell the
        // real one.
        for (const auto& candidate : {dir / ".." / "assets", dir / "assets"})
            if (isDirectory(candidate / "levels")) return candidate.lexically_normal();
    }
    return std::filesystem::path(DRIFT_SOURCE_DIR) / "assets";
}

std::vector<std::filesystem::path> audioFolders(const std::filesystem::path& assetsDir,
                                                const std::filesystem::path& executable) {
    std::vector<std::filesystem::path> folders{assetsDir / "audio"};
    if (!executable.empty()) {
        const auto dir = executable.parent_path();
        for (const auto& generated : {dir / "assets" / "audio", dir / ".." / "assets" / "audio"}) {
            const auto folder = generated.lexically_normal();
            // Both sides are normalised, so an assets folder spelled with ".." is still recognised
            // and its audio folder is not listed twice.
            if (isDirectory(folder) && folder != folders.front().lexically_normal())
                folders.push_back(folder);
        }
    }
    return folders;
}

}  // namespace platform::game
