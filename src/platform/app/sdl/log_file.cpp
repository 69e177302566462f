/*
 * Takes the lines that Log has collected and writes them to a file, echoing some to the terminal.
 * The owner must call drain regularly; the destructor does it one last time.
 */
#include "platform/app/sdl/log_file.h"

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

}  // namespace

LogFile::LogFile(std::filesystem::path path, bool echoAll)
    : path_(std::move(path)), echoAll_(echoAll) {
    std::error_code ec;
    // The file is appended to, so what earlier runs left counts towards the limit.
    bytes_ = std::filesystem::exists(path_, ec) ? std::filesystem::file_size(path_, ec) : 0;
    // A failed file_size returns the largest value, which would force a rotation at the first
    // line.
    if (ec) bytes_ = 0;
    out_.open(path_, std::ios::app | std::ios::binary);
    if (!out_) std::fprintf(stderr, "[window] cannot write the log file %s\n", path_.c_str());
    // drain does the printing from now on; with Log's own echo left on, lines could appear twice.
    Log::setEcho(false);
}

LogFile::~LogFile() {
    drain();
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
        out_ << line << '\n';
        bytes_ += line.size() + 1;
        // Checked after each whole line, so no line is split and the file passes the limit by less
        // than one line.
        rotateIfFull();
    }
    if (out_) out_.flush();
}

void LogFile::rotateIfFull() {
    if (bytes_ < kMaxBytes) return;
    out_.close();
    std::error_code ec;
    std::filesystem::path previous = path_;
    previous += ".1";
    std::filesystem::rename(path_, previous, ec);
    // Truncating keeps the size bounded even when the rename failed and the old file is still in
    // place.
    out_.open(path_, std::ios::trunc | std::ios::binary);
    bytes_ = 0;
}

}  // namespace platform::sdl
