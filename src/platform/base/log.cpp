/*
 * Keeps the latest log lines in one buffer for the whole process, which each function reaches
 * through state() and uses under its mutex. write appends and makes room when the buffer is full;
 * lines hands out a copy, while take empties the buffer.
 */
#include "platform/base/log.h"

#include <cstddef>
#include <cstdio>
#include <mutex>

namespace platform {
namespace {

struct LogState {
    std::mutex mutex;  // downloads and the store's writer log from their own threads
    std::vector<std::string> lines;
    std::size_t capacity = Log::kDefaultCapacity;
    bool echo = false;
};

// Built at the first call, so logging works even while other static objects are being constructed.
LogState& state() {
    static LogState s;
    return s;
}

void dropOldest(LogState& s, std::size_t count) {
    s.lines.erase(s.lines.begin(), s.lines.begin() + static_cast<std::ptrdiff_t>(count));
}

}  // namespace

void Log::write(std::string_view subsystem, std::string_view message) {
    std::string line;
    line.reserve(subsystem.size() + message.size() + 3);
    line.append("[").append(subsystem).append("] ").append(message);
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (s.echo) std::fprintf(stderr, "%s\n", line.c_str());
    // Erasing at the front shifts all later lines, so a full buffer is cut to half at once and the
    // cost comes rarely. With a capacity of 10, the tenth line stays until the next write, which
    // drops 5 and ends with 6.
    if (s.lines.size() >= s.capacity) dropOldest(s, s.lines.size() - s.capacity / 2);
    s.lines.push_back(std::move(line));
}

std::vector<std::string> Log::lines() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.lines;
}

std::vector<std::string> Log::take() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    std::vector<std::string> taken;
    // Swapped under the lock, so no line is lost or handed out twice between reading and emptying.
    taken.swap(s.lines);
    return taken;
}

bool Log::contains(std::string_view fragment) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    for (const auto& l : s.lines)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

void Log::clear() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.lines.clear();
}

void Log::setEcho(bool on) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.echo = on;
}

void Log::setCapacity(std::size_t maxLines) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // At least 2, so that the half write keeps is at least one line.
    s.capacity = maxLines < 2 ? 2 : maxLines;
    // A smaller cap holds at once, not only after the lines above it have been written over.
    if (s.lines.size() > s.capacity) dropOldest(s, s.lines.size() - s.capacity);
}

}  // namespace platform
