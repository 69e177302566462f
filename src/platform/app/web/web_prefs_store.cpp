/*
 * Holds the whole store in a map in memory and turns all of it into one text at each save. load()
 * must come first: it fills the map from the saved text, or through recoverFrom() from the backup,
 * and a write() before it would save a text with only the new keys. Two flags carry the outcome of
 * storage calls from one method to the next and to saveProblem().
 */
#include "platform/app/web/web_prefs_store.h"

#include "platform/app/web/web_prefs_codec.h"
#include "platform/base/log.h"

namespace platform::web {
namespace {

using State = StorageReading::State;

void say(const std::string& line) {
    Log::writeLasting("prefs", line);
}

}  // namespace

WebPrefsStore::WebPrefsStore(std::unique_ptr<BrowserStorage> storage)
    : storage_(std::move(storage)) {}

std::vector<PrefsEntry> WebPrefsStore::load() {
    values_.clear();
    const StorageReading saved = storage_->read(kSavedName);
    if (saved.state == State::Unavailable) {
        // Nothing here sets this back to true; from now on write() still updates the map, but
        // save() and backup() return early.
        available_ = false;
        say("the browser refuses this page its storage: progress is kept only until the page "
            "closes");
        return {};
    }
    if (saved.state == State::Missing) return recoverFrom("no saved state in this browser");
    std::string error;
    auto entries = decodePrefs(saved.text, error);
    if (!entries) {
        // Kept aside rather than overwritten, so nothing the player had is destroyed here.
        storage_->write(kUnreadableName, saved.text);
        return recoverFrom("the saved state cannot be read (" + error + "; kept as " +
                           kUnreadableName + ")");
    }
    // Keys dropped here never enter the map, so the next save leaves them out of the text too.
    for (const auto& line : dropUnusable(*entries)) say(line);
    for (const auto& [key, value] : *entries) values_[key] = value;
    return *entries;
}

std::vector<PrefsEntry> WebPrefsStore::recoverFrom(const std::string& why) {
    const StorageReading backup = storage_->read(kBackupName);
    std::string error = "there is none";
    if (backup.state == State::Found) {
        if (auto entries = decodePrefs(backup.text, error)) {
            for (const auto& [key, value] : *entries) values_[key] = value;
            say(why + "; going on from the backup taken at the last level load");
            // Saved at once, so the next load finds a readable text and need not recover again.
            save();
            return *entries;
        }
        error = "it cannot be read either: " + error;
    }
    say(why + "; going on with an empty store (backup: " + error + ")");
    return {};
}

void WebPrefsStore::write(std::vector<PrefsEntry> batch) {
    if (batch.empty()) return;
    // Merges: with coin 1 and volume 0.5 held, a batch of coin 2 saves both keys. For a key given
    // twice, the later value wins.
    for (auto& [key, value] : batch) values_[std::move(key)] = value;
    save();
}

void WebPrefsStore::flush() {
    if (unsaved_) save();
}

void WebPrefsStore::backup() {
    if (!available_) return;
    // A refusal here leaves unsaved_ alone, so flush() does not retry it.
    if (!storage_->write(kBackupName, encodePrefs(current())))
        say("the backup could not be kept in the browser's storage");
}

std::vector<PrefsEntry> WebPrefsStore::current() const {
    return {values_.begin(), values_.end()};
}

void WebPrefsStore::save() {
    if (!available_) return;
    const bool saved = storage_->write(kSavedName, encodePrefs(current()));
    if (!saved && !unsaved_)
        say("the browser's storage refused the save (full?); trying again with each change");
    if (saved && unsaved_) say("saved again after the browser's storage refused a save");
    // Set last, because the checks above compare with the previous outcome: three refusals and
    // then a success log two lines, not four.
    unsaved_ = !saved;
}

}  // namespace platform::web
