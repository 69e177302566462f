#pragma once
// The store of the game: prefs.sqlite in the save folder, written by a background thread.
//
// Batches handed over by write() are merged and committed in one transaction at most every
// kCommitInterval, so a change is in the file (and survives the game being killed) well within
// 0.25 s of the frame that made it. flush() commits and syncs at once. Failed writes are logged and
// retried every kRetryInterval; an unreadable file is moved aside and the store goes on from the
// backup (see PrefsDatabase).
#include <chrono>
#include <filesystem>
#include <memory>

#include "platform/prefs/prefs_store.h"

namespace platform {

class SqlitePrefsStore final : public PrefsStore {
public:
    static constexpr std::chrono::milliseconds kCommitInterval{100};
    static constexpr std::chrono::milliseconds kRetryInterval{500};

    explicit SqlitePrefsStore(std::filesystem::path saveDir);
    ~SqlitePrefsStore() override;  // saves everything handed over, then closes the file
    SqlitePrefsStore(const SqlitePrefsStore&) = delete;
    SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

    std::vector<PrefsEntry> load() override;
    void write(std::vector<PrefsEntry> batch) override;
    void flush() override;
    void backup() override;
    SaveProblem saveProblem() const override;

private:
    class Writer;
    std::unique_ptr<Writer> writer_;
};

}  // namespace platform
