/*
 * Keeps one best run in memory and, when storage is given, in a file or other store. The game's
 * requests only set flags; the front end acts on them by calling afterFrame and then
 * takeWatchRequest. In that order, a run kept and watched in the same frame is the new one.
 */
#include "platform/app/replay/best_run.h"

#include "platform/app/replay/files.h"
#include "platform/app/replay/recording_json.h"
#include "platform/base/log.h"

namespace platform::replay {
namespace {

constexpr const char* kFileName = "best-run.json";

void note(const std::string& message) {
    Log::write("replay", message);
}

}  // namespace

BestRunKeeper::BestRunKeeper(BestRunStorage storage) : storage_(std::move(storage)) {
    if (!storage_.read) return;
    std::string error;
    const auto text = storage_.read(error);
    if (!text) {
        // An empty error means nothing was kept yet, which is no cause for a log line.
        if (!error.empty())
            note("the best run kept in " + storage_.name + " cannot be read (" + error +
                 "); it is ignored");
        return;
    }
    auto read = readRecording(*text, storage_.name);
    if (!read.recording) {
        note("the best run kept in " + storage_.name + " is damaged (" + read.error +
             "); it is ignored");
        return;
    }
    best_ = std::move(read.recording);
}

void BestRunKeeper::afterFrame(const Recorder& recorder) {
    if (!keepAsked_) return;
    keepAsked_ = false;
    // The run in memory is replaced before the write, so it can still be watched if the write
    // fails. The request is already cleared, so a failed write is not tried again.
    best_ = recorder.sinceOpening();
    if (!storage_.write) return;
    std::string error;
    const std::string text = toScenarioText(*best_);
    if (storage_.write(text, error))
        note("the best run is kept in " + storage_.name + " (" + std::to_string(text.size()) +
             " bytes, " + std::to_string(best_->frames()) + " frames)");
    else
        note("the best run cannot be kept: " + error);
}

std::optional<Recording> BestRunKeeper::takeWatchRequest() {
    if (!watchAsked_) return std::nullopt;
    // Cleared even when there is no run to return, so an old request cannot fire later.
    watchAsked_ = false;
    return best_;
}

BestRunStorage bestRunFile(const std::filesystem::path& saveDir) {
    // Empty functions are what tell the keeper to skip reading and writing.
    if (saveDir.empty()) return {"memory", {}, {}};
    const auto file = saveDir / kFileName;
    return {file.string(),
            [file](std::string& error) { return readPlainFile(file, kMaxBestRunBytes, error); },
            [file](std::string_view text, std::string& error) {
                return writeFileAtomically(file, text, error);
            }};
}

}  // namespace platform::replay
