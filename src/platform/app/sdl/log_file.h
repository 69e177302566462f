#pragma once
// The window's diagnostic log: every line goes to a file in the save folder (bounded: when it
// passes its size it becomes the one previous file and a new one starts), and the terminal hears
// only what a person needs: the engine's own word on saves, settings, levels, sound and drawing,
// never the game's per-frame lines. `--log` echoes every line as well.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace platform::sdl {

class LogFile {
public:
    static constexpr std::uintmax_t kMaxBytes = 1 << 20;

    // Without a file (an unwritable folder) the lines for a person still reach the terminal.
    explicit LogFile(std::filesystem::path path, bool echoAll = false);
    ~LogFile();  // moves the last lines there
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Moves the lines logged since the last call into the file (once per frame).
    void drain();
    const std::filesystem::path& path() const { return path_; }

    // Whether a line speaks to the person at the keyboard rather than to a developer.
    static bool forPerson(const std::string& line);

private:
    void rotateIfFull();

    std::filesystem::path path_;
    std::FILE* out_ = nullptr;
    std::uintmax_t bytes_ = 0;
    bool echoAll_;
};

}  // namespace platform::sdl
