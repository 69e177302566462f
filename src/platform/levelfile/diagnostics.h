#pragma once
// Errors found while reading and checking level files. Each one names the file, the JSON path
// (JSON-pointer style) and what was expected, so a level author can go straight to the spot.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform::levelfile {

class Diagnostics {
public:
    // More than this many errors are counted but not spelled out.
    static constexpr std::size_t kMaxShown = 20;

    void add(std::string_view file, std::string_view pointer, std::string_view message);
    bool empty() const { return total_ == 0; }
    std::size_t count() const { return total_; }
    // One error per line, the first found first.
    std::string text() const;

private:
    std::vector<std::string> shown_;
    std::size_t total_ = 0;
};

// The errors of one file.
class FileErrors {
public:
    FileErrors(Diagnostics& diagnostics, std::string file)
        : diagnostics_(diagnostics), file_(std::move(file)) {}
    void operator()(std::string_view pointer, std::string_view message) const {
        diagnostics_.add(file_, pointer, message);
    }
    const std::string& file() const { return file_; }
    Diagnostics& diagnostics() const { return diagnostics_; }

private:
    Diagnostics& diagnostics_;
    std::string file_;
};

}  // namespace platform::levelfile
