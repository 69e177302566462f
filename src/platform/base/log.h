#pragma once
// The diagnostic log: one line per entry, "[subsystem] message". Lines are kept in memory (tests
// and the scenario output read them) and echoed to stderr when echo is on.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Log {
public:
    static constexpr std::size_t kDefaultCapacity = 20000;
    // A message longer than this is cut, with a note of how much was left out.
    static constexpr std::size_t kMaxMessageBytes = 4096;
    // Lasting lines kept at most, whatever the cap on the others.
    static constexpr std::size_t kMaxLastingLines = 1000;

    static void write(std::string_view subsystem, std::string_view message);
    // A line the cap never drops for other lines (what the store says of the player's data).
    static void writeLasting(std::string_view subsystem, std::string_view message);
    // A copy of the lines written since the last clear, oldest first (capped; the oldest are
    // dropped first). A copy, because the store's writer and downloads log from other threads.
    static std::vector<std::string> lines();
    // The lines written since the last clear or take, which are then gone from memory: a front
    // end that keeps the log in a file moves them there.
    static std::vector<std::string> take();
    static bool contains(std::string_view fragment);
    static void clear();
    // Both may be called from any thread, also while others write. With a subsystem, only its
    // lines are echoed, as they are written.
    static void setEcho(bool on, std::string_view onlySubsystem = {});
    // At least 2; the oldest lines beyond a lowered cap are dropped at once.
    static void setCapacity(std::size_t maxLines);
};

}  // namespace platform
