#pragma once
// A store kept in memory, for tests. Stores that share one Contents see each other's writes, which
// is how a test closes the game and opens it again.
#include <map>
#include <memory>
#include <string>

#include "platform/prefs/prefs_store.h"

namespace platform {

class MemoryPrefsStore final : public PrefsStore {
public:
    struct Contents {
        std::map<std::string, PrefValue> saved;
        std::map<std::string, PrefValue> backup;
        std::vector<PrefsEntry> lastBatch;  // the latest batch handed over by Prefs::tick
        int batches = 0;
        int flushes = 0;
        // What it says of saving: a game that plays without a save folder keeps nothing, and the
        // player is told so.
        SaveProblem problem = SaveProblem::None;
    };

    explicit MemoryPrefsStore(std::shared_ptr<Contents> contents = std::make_shared<Contents>());

    const std::shared_ptr<Contents>& contents() const { return contents_; }

    std::vector<PrefsEntry> load() override;
    void write(std::vector<PrefsEntry> batch) override;
    void flush() override;
    void backup() override;
    SaveProblem saveProblem() const override { return contents_->problem; }

private:
    std::shared_ptr<Contents> contents_;
};

}  // namespace platform
