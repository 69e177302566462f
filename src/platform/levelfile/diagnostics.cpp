/*
 * Collects errors as lines of text and, for a level joined from several files, traces each one
 * back to where the faulty part was written. Errors go through the per-file sink, which asks the
 * origins, if it has any, for the real file and pointer before adding the line.
 */
#include "platform/levelfile/diagnostics.h"

namespace platform::levelfile {

void Diagnostics::add(std::string_view file, std::string_view pointer, std::string_view message) {
    // Counted even when no line is kept, because readers compare counts to learn whether a file
    // failed.
    ++total_;
    if (shown_.size() >= kMaxShown) return;
    std::string line;
    line.append(file).append(": ").append(pointer.empty() ? "/" : pointer).append(": ");
    line.append(message);
    shown_.push_back(std::move(line));
}

// The longest recorded prefix wins. With "/objects/2" recorded as "/objects/0" of another file,
// "/objects/2/name" misses, is cut at its last slash, matches, and becomes "/objects/0/name"
// there.
Origins::Place Origins::locate(std::string_view pointer) const {
    for (std::size_t end = pointer.size();; end = pointer.rfind('/', end - 1)) {
        const auto it = places_.find(pointer.substr(0, end));
        if (it != places_.end())
            return {files_[static_cast<std::size_t>(it->second.first)],
                    it->second.second + std::string(pointer.substr(end))};
        // Stopping at 0 also keeps end - 1 from wrapping around.
        if (end == 0 || end == std::string_view::npos) break;
    }
    return {files_.empty() ? std::string() : files_.front(), std::string(pointer)};
}

void Origins::add(std::string pointer, int file, std::string place) {
    places_[std::move(pointer)] = {file, std::move(place)};
}

int Origins::addFile(std::string display) {
    files_.push_back(std::move(display));
    return static_cast<int>(files_.size()) - 1;
}

void FileErrors::operator()(std::string_view pointer, std::string_view message) const {
    if (!origins_) {
        diagnostics_.add(file_, pointer, message);
        return;
    }
    const Origins::Place written = origins_->locate(pointer);
    if (written.file == file_)
        diagnostics_.add(file_, written.pointer, message);
    else
        diagnostics_.add(written.file, written.pointer,
                         std::string(message) + " (in " + file_ + ", which includes it)");
}

std::string Diagnostics::text() const {
    std::string out;
    for (const auto& line : shown_) {
        if (!out.empty()) out += '\n';
        out += line;
    }
    // With 23 errors, 20 lines are followed by "(3 more errors not shown)".
    if (total_ > shown_.size())
        out += "\n(" + std::to_string(total_ - shown_.size()) + " more errors not shown)";
    return out;
}

}  // namespace platform::levelfile
