#include "platform/levelfile/diagnostics.h"

#include "platform/levelfile/level_include.h"

namespace platform::levelfile {

void Diagnostics::add(std::string_view file, std::string_view pointer, std::string_view message) {
    ++total_;
    if (shown_.size() >= kMaxShown) return;
    std::string line;
    line.append(file).append(": ").append(pointer.empty() ? "/" : pointer).append(": ");
    line.append(message);
    shown_.push_back(std::move(line));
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
    if (total_ > shown_.size())
        out += "\n(" + std::to_string(total_ - shown_.size()) + " more errors not shown)";
    return out;
}

}  // namespace platform::levelfile
