#pragma once
// Errors found while reading and checking level files. Each one names the file, the JSON path
// (JSON-pointer style) and what was expected, so a level author can go straight to the spot.
#include <cstddef>
#include <map>
#include <memory>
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

// For a level made of several files: where each part of the whole was written.
class Origins {
public:
    struct Place {
        std::string file;
        std::string pointer;
    };
    // The file and place of the value at `pointer` of the whole level.
    Place locate(std::string_view pointer) const;

    // Below `pointer` of the whole level, everything was written at `place` (until a longer
    // pointer says otherwise).
    void add(std::string pointer, int file, std::string place);
    int addFile(std::string display);

private:
    std::vector<std::string> files_;
    std::map<std::string, std::pair<int, std::string>, std::less<>> places_;
};

// The errors of one file. A level put together from several files (level_include.h) names the
// file and place where the faulty part was written, and the level it was included in.
class FileErrors {
public:
    FileErrors(Diagnostics& diagnostics, std::string file,
               std::shared_ptr<const Origins> origins = nullptr)
        : diagnostics_(diagnostics), file_(std::move(file)), origins_(std::move(origins)) {}
    void operator()(std::string_view pointer, std::string_view message) const;
    const std::string& file() const { return file_; }
    Diagnostics& diagnostics() const { return diagnostics_; }
    const std::shared_ptr<const Origins>& origins() const { return origins_; }

private:
    Diagnostics& diagnostics_;
    std::string file_;
    std::shared_ptr<const Origins> origins_;
};

}  // namespace platform::levelfile
