/*
 * Collects error lines for display, storing them up to a cap but counting them all, so callers can
 * compare counts even once the cap is reached.
 */
#include "platform/levelfile/diagnostics.h"

namespace platform::levelfile {

void Diagnostics::add(std::string_view file, std::string_view pointer, std::string_view message) {
    ++total_;
    if (shown_.size() >= kMaxShown) return;
    std::string line;
    line.append(file).append(": ").append(pointer.empty() ? "/" : pointer).append(": ");
    line.append(message);
    shown_.push_back(std::move(line));
}

std::string Diagnostics::text() const {
    std::string out;
    for (const auto& line : shown_) {
        if (!out.empty()) out += '\n';
        out += line;
    }
    // With 23 errors, 20 are listed and 3 are reported as not shown.
    if (total_ > shown_.size())
        out += "\n(" + std::to_string(total_ - shown_.size()) + " more errors not shown)";
    return out;
}

}  // namespace platform::levelfile
