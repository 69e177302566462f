#include "platform/app/sdl/log_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <string_view>
#include <system_error>

#include "platform/base/log.h"

namespace platform::sdl {
namespace {

// The engine's subsystems whose lines tell a player something: a save recovered or lost, a
// setting refused, a level that cannot open, no sound device, no graphics.
constexpr std::array<std::string_view, 7> kForPerson{
    "[prefs] ", "[settings] ", "[window] ", "[levelfile] ", "[level] ", "[audio] ", "[render] "};

// Opened without following a link, so the log never lands in a file a link points at.
std::FILE* openForAppending(const std::filesystem::path& path, bool truncate) {
    const int fd =
        ::open(path.c_str(),
               O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | (truncate ? O_TRUNC : O_APPEND), 0644);
    if (fd < 0) return nullptr;
    std::FILE* file = ::fdopen(fd, "a");
    if (!file) ::close(fd);
    return file;
}

// A link or anything else but a plain file where the log should be is moved aside, and said so.
void setAsideOddity(const std::filesystem::path& path) {
    std::error_code ec;
    const auto type = std::filesystem::symlink_status(path, ec).type();
    if (ec || type == std::filesystem::file_type::not_found ||
        type == std::filesystem::file_type::regular)
        return;
    std::filesystem::path aside = path;
    aside += ".moved-aside";
    std::filesystem::rename(path, aside, ec);
    Log::write("window", "the log file " + path.string() +
                             (type == std::filesystem::file_type::symlink ? " is a symbolic link"
                                                                          : " is not a file") +
                             (ec ? "; could not move it aside (" + ec.message() + ")"
                                 : "; moved it to " + aside.string()));
}

}  // namespace

LogFile::LogFile(std::filesystem::path path, bool echoAll)
    : path_(std::move(path)), echoAll_(echoAll) {
    setAsideOddity(path_);
    std::error_code ec;
    bytes_ = std::filesystem::exists(path_, ec) ? std::filesystem::file_size(path_, ec) : 0;
    if (ec) bytes_ = 0;
    out_ = openForAppending(path_, false);
    if (!out_) std::fprintf(stderr, "[window] cannot write the log file %s\n", path_.c_str());
    Log::setEcho(false);
}

LogFile::~LogFile() {
    drain();
    if (out_) std::fclose(out_);
}

bool LogFile::forPerson(const std::string& line) {
    for (std::string_view prefix : kForPerson)
        if (std::string_view(line).substr(0, prefix.size()) == prefix) return true;
    return false;
}

void LogFile::drain() {
    for (const std::string& line : Log::take()) {
        if (echoAll_ || forPerson(line)) std::fprintf(stderr, "%s\n", line.c_str());
        if (!out_) continue;
        std::fprintf(out_, "%s\n", line.c_str());
        bytes_ += line.size() + 1;
        rotateIfFull();
    }
    if (out_) std::fflush(out_);
}

void LogFile::rotateIfFull() {
    if (bytes_ < kMaxBytes) return;
    std::fclose(out_);
    std::error_code ec;
    std::filesystem::path previous = path_;
    previous += ".1";
    std::filesystem::rename(path_, previous, ec);
    out_ = openForAppending(path_, true);
    bytes_ = 0;
}

}  // namespace platform::sdl
