/*
 * Turns two layers of JSON into one set of members and writes those members back to the player's
 * file. load() runs readFile() on the defaults and then on the player's file; readObject() turns
 * away files that are bad as a whole, while readFile() and readResolution() turn away single
 * values, leaving the member as the earlier layer set it. The setters check a value, store it and
 * reach save() through writeIfChanged(). save() lays the members over the keys kept in
 * unknownKeys_ and hands the text to writeAtomically(). While file_ is empty, save() writes
 * nothing.
 */
#include "platform/services/settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <system_error>

#include "platform/base/log.h"
#include "platform/services/rewarded_video.h"

namespace platform {
namespace {

using nlohmann::json;

// A file of exactly 65536 bytes is still read; a larger one is refused before its contents are
// loaded.
constexpr std::uintmax_t kMaxFileBytes = 64 * 1024;
constexpr const char* kGameIdKey = "gameId";
constexpr const char* kTestModeKey = "testMode";
constexpr const char* kQualityKey = "quality";
constexpr const char* kResolutionKey = "resolution";
constexpr float kLowestScale = 0.1f;
constexpr int kMostPixelsAcross = 4096;

void logSettings(const std::string& message) {
    Log::write("settings", message);
}

// Gives "Low, Medium, High" for the log lines; the separator goes in front of each name but the
// first.
std::string qualityList() {
    std::string out;
    for (const auto name : kQualityNames) out.append(out.empty() ? "" : ", ").append(name);
    return out;
}

// A link where the player's settings should be is never read or written through: it is kept
// aside as settings.json.link-<UTC time>, and the next change writes a plain file.
void setAsideLink(const std::filesystem::path& path) {
    std::error_code ec;
    // If the link cannot be read, the target is empty and the log line shows no name. The rename
    // below sets ec afresh, so the message reports the rename's outcome alone.
    const auto target = std::filesystem::read_symlink(path, ec);
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &parts);
    const std::string aside = path.string() + ".link-" + stamp;
    // rename() moves the link itself, so the file it points to stays untouched.
    std::filesystem::rename(path, aside, ec);
    logSettings(path.string() + ": a symbolic link to " + target.string() + ", not a file; " +
                (ec ? "could not move it aside (" + ec.message() + ")" : "moved it to " + aside) +
                "; defaults are used");
}

// The file's JSON object, or nothing (logged) when it is missing, too big or not an object.
std::optional<json> readObject(const std::filesystem::path& path, bool missingIsNormal) {
    std::error_code ec;
    // symlink_status() does not follow links, so a dangling link shows up here as a link; status()
    // would report it as not found.
    const auto type = std::filesystem::symlink_status(path, ec).type();
    if (type == std::filesystem::file_type::not_found) {
        if (!missingIsNormal) logSettings(path.string() + ": missing; built-in defaults are used");
        return std::nullopt;
    }
    // The shipped defaults may be installed as a link; the player's own file may not.
    if (type == std::filesystem::file_type::symlink && missingIsNormal) {
        setAsideLink(path);
        return std::nullopt;
    }
    if (std::filesystem::is_directory(path, ec)) {
        logSettings(path.string() + ": a folder, not a file; defaults are used");
        return std::nullopt;
    }
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        logSettings(path.string() + ": cannot be read (" + ec.message() + "); defaults are used");
        return std::nullopt;
    }
    if (size > kMaxFileBytes) {
        logSettings(path.string() + ": larger than 64 KiB; defaults are used");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The test is on the input stream, not on text: an empty file puts only text into a failed
    // state, passes here and is then logged as not valid JSON.
    if (!in) {
        logSettings(path.string() + ": cannot be read; defaults are used");
        return std::nullopt;
    }
    // The parser stops at a NUL byte, taking what follows for nothing.
    auto parsed = text.str().find('\0') != std::string::npos
                      ? json(json::value_t::discarded)
                      : json::parse(text.str(), nullptr, /*allow_exceptions=*/false,
                                    /*ignore_comments=*/true);
    // With exceptions off, a syntax error yields a discarded value, so this one test covers both
    // bad syntax and the NUL case above.
    if (parsed.is_discarded()) {
        logSettings(path.string() + ": not valid JSON; defaults are used");
        return std::nullopt;
    }
    if (!parsed.is_object()) {
        logSettings(path.string() + ": not a JSON object; defaults are used");
        return std::nullopt;
    }
    return parsed;
}

// Builds lines such as: settings.json: "testMode" must be true or false, not 1; using the default
// true.
void logBadKey(const std::filesystem::path& path, const char* key, const std::string& problem,
               const std::string& fallback) {
    logSettings(path.string() + ": \"" + key + "\" " + problem + "; using " + fallback);
}

// write() may take only part of the data, so the loop goes on from the bytes already done. A call
// interrupted by a signal is repeated; a result of 0 counts as failure, which keeps the loop from
// spinning forever.
bool writeAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const auto n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Writes `data` to a temporary file beside `path`, makes it durable, and renames it over `path`,
// so the file is always either the old or the new contents.
std::optional<std::string> writeAtomically(const std::filesystem::path& path,
                                           const std::string& data) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) return "cannot create " + path.parent_path().string() + ": " + ec.message();
    // The temporary file sits in the same folder because rename() cannot move a file across file
    // systems.
    const auto temp = path.string() + ".tmp";
    // A leftover temporary file (or a link put there) is removed, never written through.
    ::unlink(temp.c_str());
    // O_EXCL makes the open fail if something has taken the name again since the unlink.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return "cannot open " + temp + ": " + std::strerror(errno);
    // The data must reach the disk before the rename, or a crash could leave the new name on an
    // incomplete file. After a failed write fsync() is skipped, so errno still belongs to the
    // write.
    const bool written = writeAll(fd, data) && ::fsync(fd) == 0;
    // Saved before close(), which may change errno.
    const int writeErrno = errno;
    ::close(fd);
    if (!written) {
        std::filesystem::remove(temp, ec);
        return "cannot write " + temp + ": " + std::strerror(writeErrno);
    }
    if (std::filesystem::is_directory(std::filesystem::symlink_status(path, ec))) {
        std::filesystem::remove(temp, ec);
        return "cannot replace " + path.string() + ": it is a folder, not a file";
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int renameErrno = errno;
        std::filesystem::remove(temp, ec);
        return "cannot replace " + path.string() + ": " + std::strerror(renameErrno);
    }
    // Syncing the folder makes the rename itself durable. A failure here is not reported, as the
    // new file is already in place.
    if (const int dir = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return std::nullopt;
}

}  // namespace

// The order is the override rule: both reads fill the same members, so the player's file must come
// second. The game id check stands between them and so judges the defaults file alone.
Settings Settings::load(const std::filesystem::path& defaultsFile,
                        const std::filesystem::path& saveDir) {
    Settings settings;
    settings.readFile(defaultsFile, /*isDefaults=*/true);
    if (settings.gameId_.empty())
        logSettings(defaultsFile.string() + ": no valid \"gameId\"; rewarded videos cannot start");
    if (saveDir.empty()) return settings;  // playing without saving: memory only
    settings.file_ = saveDir / kFileName;
    settings.readFile(settings.file_, /*isDefaults=*/false);
    return settings;
}

// Only a key that is present and valid changes its member: {"quality": "High"} over defaults with
// testMode false gives High and leaves testMode false.
void Settings::readFile(const std::filesystem::path& path, bool isDefaults) {
    const auto object = readObject(path, /*missingIsNormal=*/!isDefaults);
    if (!object) return;
    // Names what stays in force: while the defaults are read the members hold built-in values, and
    // while the player's file is read they hold the defaults.
    const auto fallback = [&](const std::string& value) {
        return (isDefaults ? "the built-in value " : "the default ") + value;
    };
    json unknown = json::object();
    for (const auto& [key, value] : object->items()) {
        if (key == kGameIdKey) {
            // The type test must come first, since get<std::string>() throws on a value that is
            // not a string.
            if (value.is_string() && isValidGameId(value.get<std::string>()))
                gameId_ = value.get<std::string>();
            else
                logBadKey(path, kGameIdKey,
                          "must be seven digits written as text, not " + value.dump(),
                          gameId_.empty() ? "no game id" : fallback("\"" + gameId_ + "\""));
        } else if (key == kTestModeKey) {
            if (value.is_boolean())
                testMode_ = value.get<bool>();
            else
                logBadKey(path, kTestModeKey, "must be true or false, not " + value.dump(),
                          fallback(testMode_ ? "true" : "false"));
        } else if (key == kQualityKey) {
            if (value.is_string() && qualityIndex(value.get<std::string>()))
                quality_ = value.get<std::string>();
            else
                logBadKey(path, kQualityKey,
                          "must be one of " + qualityList() + ", not " + value.dump(),
                          fallback("\"" + quality_ + "\""));
        } else if (key == kResolutionKey) {
            readResolution(path, value);
            // save() has no step of its own for sizes, so this copy is what carries them back into
            // the file, refused entries included.
            if (!isDefaults) unknown[key] = value;  // the player's own sizes stay theirs
        } else if (!isDefaults) {
            // Unknown keys in the defaults file are dropped, so they do not spread into the
            // player's file.
            unknown[key] = value;
        }
    }
    // Held as text because the header only forward-declares the JSON type.
    if (!isDefaults) unknownKeys_ = unknown.dump();
}

// Each quality named is read on its own: a bad entry (logged) leaves that quality as it was.
void Settings::readResolution(const std::filesystem::path& path, const json& value) {
    if (!value.is_object()) {
        logBadKey(path, kResolutionKey, "must be an object of qualities, not " + value.dump(),
                  "the sizes before");
        return;
    }
    for (const auto& item : value.items()) {
        const std::string& name = item.key();
        const json& entry = item.value();
        const auto level = qualityIndex(name);
        const auto problem = [&](const std::string& what) {
            logSettings(path.string() + ": \"" + kResolutionKey + "\" \"" + name + "\" " + what +
                        "; that quality keeps its size");
        };
        if (!level) {
            problem("is not one of " + qualityList());
            continue;
        }
        // An entry that is not an object and one without "scale" both end up as entry.end(), so
        // the first test below catches both before scale is dereferenced.
        const auto scale = entry.is_object() ? entry.find("scale") : entry.end();
        if (scale == entry.end() || !scale->is_number() || scale->get<double>() < kLowestScale ||
            scale->get<double>() > 1) {
            problem("needs a \"scale\" from 0.1 to 1, not " + entry.dump());
            continue;
        }
        // A missing "atLeast" means 0, not the earlier layer's number: {"scale": 0.8} over {0.5,
        // 540} gives {0.8, 0}.
        int atLeast = 0;
        if (const auto found = entry.find("atLeast"); found != entry.end()) {
            if (!found->is_number_integer() || found->get<long>() < 0 ||
                found->get<long>() > kMostPixelsAcross) {
                problem("needs an \"atLeast\" of 0 to 4096 pixels, not " + found->dump());
                // Skips the whole entry, so a bad "atLeast" also discards a good scale.
                continue;
            }
            atLeast = found->get<int>();
        }
        // Both numbers are replaced together, once each has passed its check.
        resolution_[static_cast<std::size_t>(*level)] = {scale->get<float>(), atLeast};
    }
}

// Looks up the index of the stored name, so "High" gives 2.
int Settings::qualityLevel() const {
    return qualityIndex(quality_).value_or(kDefaultQualityLevel);
}

bool Settings::setGameId(const std::string& gameId) {
    if (!isValidGameId(gameId)) {
        logSettings("game id \"" + gameId + "\" refused: it must be seven digits");
        return false;
    }
    // Compared before the assignment, as afterwards the two would be equal. Setting the same id
    // again returns true without a write; if a write fails, the result is false but the new id
    // stays in memory.
    const bool changed = gameId != gameId_;
    gameId_ = gameId;
    return writeIfChanged(changed);
}

bool Settings::setTestMode(bool on) {
    const bool changed = on != testMode_;
    testMode_ = on;
    return writeIfChanged(changed);
}

bool Settings::setQuality(const std::string& name) {
    if (!qualityIndex(name)) {
        logSettings("quality \"" + name + "\" refused: it must be one of " + qualityList());
        return false;
    }
    const bool changed = name != quality_;
    quality_ = name;
    return writeIfChanged(changed);
}

// The range check guards the array index below; level 2 then goes on as setQuality("High").
bool Settings::setQualityLevel(int level) {
    if (level < 0 || level >= static_cast<int>(kQualityNames.size())) {
        logSettings("quality level " + std::to_string(level) + " refused: it must be 0 to " +
                    std::to_string(kQualityNames.size() - 1));
        return false;
    }
    return setQuality(std::string(kQualityNames[static_cast<std::size_t>(level)]));
}

// Writes the test mode and quality even when they came from the defaults, so after the first save
// later changes to those defaults no longer reach this player.
bool Settings::save() const {
    if (file_.empty()) return true;
    // This text is "{}" or the output of dump(), so the throwing form of parse() is enough.
    auto object = json::parse(unknownKeys_);
    // An empty id is left out, and the next load keeps the id from the defaults file.
    if (!gameId_.empty()) object[kGameIdKey] = gameId_;
    object[kTestModeKey] = testMode_;
    object[kQualityKey] = quality_;
    if (const auto problem = writeAtomically(file_, object.dump(2) + "\n")) {
        logSettings("settings not saved: " + *problem);
        return false;
    }
    return true;
}

}  // namespace platform
