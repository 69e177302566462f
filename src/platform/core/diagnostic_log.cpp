/*
 * Paces log lines with separate state for each source. A line equal to the last one written only
 * raises a count; another must spend one unit of allowance or is left out. Both write() and
 * flush() report counts through tellRepeats(), which resets them.
 */
#include "platform/core/diagnostic_log.h"

#include <algorithm>

#include "platform/base/log.h"

namespace platform {

void DiagnosticLog::write(std::string_view source, std::string_view message, uint64_t frame) {
    auto at = sources_.find(source);
    if (at == sources_.end()) at = sources_.emplace(std::string(source), Source{}).first;
    Source& s = at->second;
    if (message == s.last) {
        if (++s.repeats == kFoldEvery) tellRepeats(source, s);
        return;
    }
    // Comes before the allowance check, so the count directly follows the line it belongs to.
    tellRepeats(source, s);
    // From 0.5, 30 frames add 30 / 60, just enough for one line.
    s.allowance =
        std::min(kBurst, s.allowance + static_cast<double>(frame - s.frame) / kFramesPerLine);
    s.frame = frame;
    if (s.allowance < 1) {
        // `last` stays unchanged, so this line coming again counts as left out, not as a repeat.
        ++s.leftOut;
        return;
    }
    s.allowance -= 1;
    s.last = message;
    if (s.leftOut == 0) {
        Log::write(source, message);
        return;
    }
    Log::write(source, std::string(message) + " (" + std::to_string(s.leftOut) +
                           " lines like it left out before this one)");
    s.leftOut = 0;
}

void DiagnosticLog::flush() {
    for (auto& [source, s] : sources_) tellRepeats(source, s);
}

void DiagnosticLog::tellRepeats(std::string_view source, Source& s) {
    if (s.repeats == 0) return;
    Log::write(source, s.repeats == 1 ? std::string("... repeated once")
                                      : "... repeated " + std::to_string(s.repeats) + " times");
    s.repeats = 0;
}

}  // namespace platform
