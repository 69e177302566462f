#pragma once
// Where Prefs keeps its values between runs of the game. Prefs calls a store from the main thread
// only.
#include <vector>

#include "platform/prefs/prefs_value.h"

namespace platform {

// Why the store's last save did not go through, while it keeps failing; the front ends tell the
// player (a small notice), the game goes on either way.
enum class SaveProblem { None, DiskFull, ReadOnly, Other };

class PrefsStore {
public:
    virtual ~PrefsStore() = default;

    // Everything the store holds, sorted by key name.
    virtual std::vector<PrefsEntry> load() = 0;
    // Changed values, handed over once per frame. Must return at once, without waiting on disk.
    virtual void write(std::vector<PrefsEntry> batch) = 0;
    // Returns once everything written so far is durable (or has failed, with a log line).
    virtual void flush() = 0;
    // Takes the copy that an unreadable store is recovered from.
    virtual void backup() = 0;
    // May be asked from the main thread at any time; changes as saves fail and work again.
    virtual SaveProblem saveProblem() const { return SaveProblem::None; }
};

}  // namespace platform
