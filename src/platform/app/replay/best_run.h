#pragma once
// The best run, kept for the window and the browser (the Replays service): the input of the run
// that set the best score, from its level's opening to its crash, as a recording (a few KB),
// kept where the front end keeps things (a file in the save folder beside the store; the
// browser's storage). A kept run that cannot be read back (damaged, from a later version, not a
// recording at all) is ignored with one log line, as if there were none.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/app/replay/recorder.h"
#include "platform/app/replay/recording.h"
#include "platform/services/replays.h"

namespace platform::replay {

// A kept run is refused beyond this size: a real one is far smaller.
inline constexpr std::size_t kMaxBestRunBytes = 4u << 20;

struct BestRunStorage {
    std::string name;  // for the log: where it is kept
    // The kept text; nullopt with the error empty when nothing is kept, with it set when what is
    // kept cannot be read.
    std::function<std::optional<std::string>(std::string& error)> read;
    // Keeps the text whole or not at all.
    std::function<bool(std::string_view text, std::string& error)> write;
};

class BestRunKeeper final : public Replays {
public:
    // Reads what is kept; without `storage.read` and `storage.write` the run stays in memory.
    explicit BestRunKeeper(BestRunStorage storage);

    void keepBestRun() override { keepAsked_ = true; }
    bool hasBestRun() const override { return best_.has_value() || keepAsked_; }
    void watchBestRun() override { watchAsked_ = true; }

    // After each frame: keeps the run the game asked to keep, from `recorder`.
    void afterFrame(const Recorder& recorder);
    // The best run, once, after the game asked to watch it.
    std::optional<Recording> takeWatchRequest();
    const std::optional<Recording>& best() const { return best_; }

private:
    BestRunStorage storage_;
    std::optional<Recording> best_;
    bool keepAsked_ = false, watchAsked_ = false;
};

// Storage in a file of the save folder (an empty folder: in memory only).
BestRunStorage bestRunFile(const std::filesystem::path& saveDir);

}  // namespace platform::replay
