#pragma once
// The save file, prefs.sqlite in the save folder: a SQLite database in WAL mode holding
// meta(name, value) with the schema version, and prefs(key, type, value). Not thread-safe: the
// store's writer thread is its only user.
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/prefs/prefs_store.h"
#include "platform/prefs/prefs_value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class PrefsDatabase {
public:
    static constexpr int kSchemaVersion = 1;
    // The game has some sixty keys; a file holding far more is not loaded whole, so it cannot
    // hold the game up or fill its memory.
    static constexpr std::size_t kMaxLoadedKeys = 10000;
    // The game's longest key has some twenty letters; a longer one in the file is skipped.
    static constexpr std::size_t kMaxKeyBytes = 1024;
    // The log is copied into the file whenever it holds this many pages (4 KiB each) and is
    // written from its start again afterwards, so it stays near 70 KiB however long a run goes on;
    // it is cut back to kLogBytesKept only when a large batch made it grow beyond.
    static constexpr int kCheckpointPages = 16;
    static constexpr int kLogBytesKept = 128 * 1024;

    enum class State {
        Closed,    // the file cannot be opened now (logged); try again later
        Existing,  // the file was there and readable
        Created,   // the file was made anew: fresh, or rebuilt from the backup
    };
    struct Opening {
        State state = State::Closed;
        std::vector<PrefsEntry> entries;  // what the file holds, sorted by key name
    };
    // What the game goes on from while the file cannot be opened.
    struct Fallback {
        std::vector<PrefsEntry> entries;
        std::string description;  // "the backup taken ...", "an empty store (...)"
    };

    explicit PrefsDatabase(std::filesystem::path saveDir);
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // Opens prefs.sqlite, creating the folder and the file when missing. A file that cannot be read
    // (not a database, damaged, another schema, a newer version) is moved aside to
    // prefs.sqlite.broken-<UTC time>, with its -wal and -shm, and rebuilt from the backup or empty;
    // one log line says what happened and what is used instead.
    Opening open();
    // Opens the file after the game went on from `startedFrom` because it could not be opened at
    // start. A file holding other values than those is newer: it is kept aside untouched as
    // prefs.sqlite.newer-<UTC time> (logged) and a new, empty file is made (State::Created).
    Opening openAfterFallback(const Fallback& startedFrom);
    bool isOpen() const { return db_ != nullptr; }
    void close();

    Fallback readFallback();
    // One transaction; on failure nothing is written, the reason is logged and false returned.
    bool commit(const std::vector<PrefsEntry>& batch);
    // Copies the write-ahead log into the file and syncs both: every commit so far survives power
    // loss. During play the log keeps its size, so a full disk still has room for the next
    // commits; at the end it is cut to nothing.
    enum class LogAfter { Kept, Emptied };
    bool checkpoint(LogAfter after = LogAfter::Kept);
    // Replaces prefs.backup.sqlite with a checked copy of the open file (never with a bad one).
    bool backup();

    // Why saving fails now; None once a save went through again.
    SaveProblem problem() const { return problem_; }
    const std::filesystem::path& file() const { return file_; }
    const std::filesystem::path& backupFile() const { return backupFile_; }

private:
    struct CloseDb {
        void operator()(sqlite3* db) const;
    };
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Db = std::unique_ptr<sqlite3, CloseDb>;

    void resolveFolder();
    bool setAsideForeignLog();
    void setAsideOddCompanions();
    bool connect(const std::string& event = {});
    void configure();
    Opening unavailable(const std::string& reason, const std::string& event = {},
                        SaveProblem problem = SaveProblem::Other);
    Opening readExisting();
    Opening recover(const std::string& reason);
    Opening createFromBackup(std::string event);
    bool writeTransaction(const std::vector<PrefsEntry>& entries, bool withSchema);
    bool writeEntries(const std::vector<PrefsEntry>& entries);
    std::string copyTo(const std::filesystem::path& copyFile);
    bool execute(const char* sql);
    std::string lastError() const;

    // A failure that repeats logs once; the first save that goes through after failures says so.
    void trouble(std::string line, SaveProblem problem = SaveProblem::Other);
    void troubleOver();
    // Backups fail and come back on their own: logged once, and never taken for "works again".
    void backupTrouble(std::string line);
    SaveProblem problemOfLastError() const;

    std::filesystem::path dir_;
    std::filesystem::path file_;
    std::filesystem::path backupFile_;
    Db db_;
    std::unique_ptr<sqlite3_stmt, FinalizeStatement> upsert_;  // prepared on db_, finalized first
    std::string failure_;  // the last failed transaction's error
    int failureCode_ = 0;
    int failureErrno_ = 0;
    SaveProblem problem_ = SaveProblem::None;
    std::set<std::string> reported_;
    std::set<std::string> reportedBackup_;
};

}  // namespace platform
