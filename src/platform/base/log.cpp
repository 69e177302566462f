/*
 * Keeps diagnostic lines in one process-wide list behind a mutex. Both write calls go through
 * append, which cuts and formats the message, echoes it if asked, stores it and then trims the
 * list with dropOldest. dropOldest and texts take no lock themselves, so their callers must hold
 * the mutex, which isn't recursive: nothing may log while holding it. The count of lasting lines
 * has to change together with the list.
 */
#include "platform/base/log.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <mutex>

namespace platform {
namespace {

struct Line {
    std::string text;
    bool lasting = false;
};

struct LogState {
    std::mutex mutex;  // downloads and the store's writer log from their own threads
    std::vector<Line> lines;
    std::size_t capacity = Log::kDefaultCapacity;
    std::size_t lasting = 0;  // how many of the lines are lasting
    bool echo = false;
    std::string echoOnly;  // "[subsystem] ", or empty for every line
};

LogState& state() {
    // Built on first use, so code that logs during static initialisation finds it ready.
    static LogState s;
    return s;
}

// Drops the oldest lines, lasting ones only while there are too many of them, until `keep` are
// left.
void dropOldest(LogState& s, std::size_t keep) {
    std::size_t excess = s.lines.size() > keep ? s.lines.size() - keep : 0;
    std::size_t lastingExcess =
        s.lasting > Log::kMaxLastingLines ? s.lasting - Log::kMaxLastingLines : 0;
    std::vector<Line> kept;
    kept.reserve(s.lines.size());
    for (auto& line : s.lines) {
        // Lasting lines within their own limit survive even when `excess` is above zero, so more
        // than `keep` lines can remain.
        const bool drop = line.lasting ? lastingExcess > 0 : excess > 0;
        if (!drop) {
            kept.push_back(std::move(line));
            continue;
        }
        if (excess > 0) --excess;
        if (line.lasting) {
            --lastingExcess;
            --s.lasting;
        }
    }
    s.lines.swap(kept);
}

// Cuts at a character boundary, so the line stays valid UTF-8.
std::string_view cut(std::string_view message, std::size_t& leftOut) {
    leftOut = 0;
    if (message.size() <= Log::kMaxMessageBytes) return message;
    // With a three-byte character starting at byte 4095, byte 4096 is a continuation byte, so the
    // cut steps back to 4095.
    std::size_t end = Log::kMaxMessageBytes;
    while (end > 0 && (static_cast<unsigned char>(message[end]) & 0xc0) == 0x80) --end;
    leftOut = message.size() - end;
    return message.substr(0, end);
}

void append(std::string_view subsystem, std::string_view message, bool lasting) {
    std::size_t leftOut = 0;
    const std::string_view kept = cut(message, leftOut);
    std::string line;
    line.reserve(subsystem.size() + kept.size() + 40);
    line.append("[").append(subsystem).append("] ").append(kept);
    if (leftOut > 0) line.append(" ... (" + std::to_string(leftOut) + " more bytes left out)");
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // An empty `echoOnly` matches every line. Echoing comes before the push below, which moves the
    // text away.
    if (s.echo && line.compare(0, s.echoOnly.size(), s.echoOnly) == 0)
        std::fprintf(stderr, "%s\n", line.c_str());
    s.lines.push_back({std::move(line), lasting});
    if (lasting) ++s.lasting;
    // Going over capacity halves the list, so the full pass isn't repeated on every write: 20001
    // ordinary lines become 10000. When only the lasting limit is passed, `keep` is the current
    // size and just the oldest lasting line goes.
    if (s.lines.size() > s.capacity || s.lasting > Log::kMaxLastingLines)
        dropOldest(s, s.lines.size() > s.capacity ? s.capacity / 2 : s.lines.size());
}

std::vector<std::string> texts(const std::vector<Line>& lines) {
    std::vector<std::string> out;
    out.reserve(lines.size());
    for (const auto& line : lines) out.push_back(line.text);
    return out;
}

}  // namespace

void Log::write(std::string_view subsystem, std::string_view message) {
    append(subsystem, message, false);
}

void Log::writeLasting(std::string_view subsystem, std::string_view message) {
    append(subsystem, message, true);
}

std::vector<std::string> Log::lines() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return texts(s.lines);
}

std::vector<std::string> Log::take() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    std::vector<Line> taken;
    taken.swap(s.lines);
    // A stale count would make later writes drop lasting lines that are within the limit.
    s.lasting = 0;
    std::vector<std::string> out;
    out.reserve(taken.size());
    for (auto& line : taken) out.push_back(std::move(line.text));
    return out;
}

bool Log::contains(std::string_view fragment) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return std::any_of(s.lines.begin(), s.lines.end(),
                       [&](const Line& l) { return l.text.find(fragment) != std::string::npos; });
}

void Log::clear() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.lines.clear();
    s.lasting = 0;
}

void Log::setEcho(bool on, std::string_view onlySubsystem) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.echo = on;
    s.echoOnly = onlySubsystem.empty() ? std::string() : "[" + std::string(onlySubsystem) + "] ";
}

void Log::setCapacity(std::size_t maxLines) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // With a capacity of 1, halving would give 0 and drop the line just written; with 2, a third
    // ordinary line leaves the newest one.
    s.capacity = maxLines < 2 ? 2 : maxLines;
    // A smaller cap holds at once, not only after the lines above it have been written over.
    if (s.lines.size() > s.capacity) dropOldest(s, s.capacity);
}

}  // namespace platform
