#pragma once
// The game's store in the browser: every key in one saved text, rewritten whole in the same frame
// as a change (so it is in the browser's storage well within a quarter of a second), beside a
// backup copy taken at each level load. An unreadable saved text is set aside, not overwritten,
// and the game goes on from the backup or, without one, from nothing; each case says so in one log
// line. Where the browser refuses its storage the game plays on from memory.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/web/browser_storage.h"
#include "platform/prefs/prefs_store.h"

namespace platform::web {

class WebPrefsStore final : public PrefsStore {
public:
    static constexpr const char* kSavedName = "drift-runner.prefs";
    static constexpr const char* kBackupName = "drift-runner.prefs.backup";
    static constexpr const char* kUnreadableName = "drift-runner.prefs.unreadable";

    explicit WebPrefsStore(std::unique_ptr<BrowserStorage> storage);

    std::vector<PrefsEntry> load() override;
    void write(std::vector<PrefsEntry> batch) override;
    void flush() override;
    void backup() override;
    // A refused save is taken for a full storage (the browser's quota); no storage at all is
    // another problem.
    SaveProblem saveProblem() const override {
        if (!available_) return SaveProblem::Other;
        return unsaved_ ? SaveProblem::DiskFull : SaveProblem::None;
    }

private:
    std::vector<PrefsEntry> recoverFrom(const std::string& why);
    std::vector<PrefsEntry> current() const;
    void save();

    std::unique_ptr<BrowserStorage> storage_;
    std::map<std::string, PrefValue> values_;
    bool available_ = true;
    bool unsaved_ = false;  // the last save was refused; the next change or flush tries again
};

}  // namespace platform::web
