#include "platform/prefs/sqlite_prefs_store.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <ctime>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include "platform/base/log.h"
#include "platform/prefs/prefs_database.h"

namespace platform {

// Owns the database and the thread that alone touches it. The main thread only swaps values in
// and out under the mutex.
class SqlitePrefsStore::Writer {
public:
    explicit Writer(std::filesystem::path saveDir)
        : database_(std::move(saveDir)), thread_([this] { run(); }) {}

    ~Writer() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

    std::vector<PrefsEntry> load() {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [this] { return started_; });
        return {image_.begin(), image_.end()};
    }

    // A value equal to what the store already holds (committed, or waiting to be) is dropped:
    // keys the game writes every frame with the same value cost no commit.
    void write(std::vector<PrefsEntry> batch) {
        std::lock_guard lock(mutex_);
        const bool wasIdle = pending_.empty();
        for (auto& [name, value] : batch) {
            auto [at, added] = image_.try_emplace(name, value);
            if (!added && at->second == value) continue;
            at->second = value;
            pending_.insert_or_assign(std::move(name), value);
        }
        if (wasIdle && !pending_.empty()) wake_.notify_one();
    }

    SaveProblem problem() const { return problem_.load(std::memory_order_relaxed); }

    enum Request : unsigned { kFlush = 1, kBackup = 2 };

    // Blocks until the writer has committed everything handed over so far and done the request.
    void request(unsigned requests) {
        std::unique_lock lock(mutex_);
        requests_ |= requests;
        const uint64_t ticket = ++requested_;
        wake_.notify_one();
        done_.wait(lock, [&] { return completed_ >= ticket; });
    }

private:
    using Clock = std::chrono::steady_clock;
    using Values = std::map<std::string, PrefValue>;

    void run() {
        start();
        std::unique_lock lock(mutex_);
        for (;;) {
            if (requested_ > completed_) {
                serve(lock);
            } else if (stopping_) {
                finish(lock);
                return;
            } else if (!pending_.empty() && Clock::now() >= nextCommit_) {
                commit(lock);
            } else if (pending_.empty()) {
                wake_.wait(lock);
            } else {
                wake_.wait_until(lock, nextCommit_);
            }
        }
    }

    void start() {
        PrefsDatabase::Opening opening = database_.open();
        if (opening.state == PrefsDatabase::State::Closed) {
            problem_.store(failure(), std::memory_order_relaxed);
            opening.entries = fallback();
        }
        std::lock_guard lock(mutex_);
        for (auto& [name, value] : opening.entries) image_.try_emplace(std::move(name), value);
        started_ = true;
        done_.notify_all();
    }

    std::vector<PrefsEntry> fallback() {
        startedFrom_ = database_.readFallback();
        Log::writeLasting("prefs", "going on from " + startedFrom_->description +
                                       " until the save store " + database_.file().string() +
                                       " can be opened");
        return startedFrom_->entries;
    }

    // Commits what is pending, releasing the lock while the disk works. What fails stays pending
    // (under any newer value) for the next try.
    void commit(std::unique_lock<std::mutex>& lock) {
        Values batch = std::exchange(pending_, {});
        const bool reopen = !database_.isOpen();
        const Values image = reopen ? image_ : Values{};
        lock.unlock();
        const bool saved = save(batch, reopen, image);
        problem_.store(saved ? SaveProblem::None : failure(), std::memory_order_relaxed);
        lock.lock();
        nextCommit_ = Clock::now() + (saved ? kCommitInterval : kRetryInterval);
        if (saved) {
            savedOnce_ = true;
            lastSaved_ = std::chrono::system_clock::now();
            return;
        }
        for (auto& [name, value] : batch) pending_.try_emplace(name, value);
    }

    bool save(Values& batch, bool reopen, const Values& image) {
        if (reopen) {
            const PrefsDatabase::State state =
                startedFrom_ ? database_.openAfterFallback(*startedFrom_).state
                             : database_.open().state;
            if (state == PrefsDatabase::State::Closed) return false;
            startedFrom_.reset();
            // A file made anew holds at most the backup: it needs everything this session knows.
            if (state == PrefsDatabase::State::Created)
                for (const auto& [name, value] : image) batch.try_emplace(name, value);
        }
        return database_.commit({batch.begin(), batch.end()});
    }

    SaveProblem failure() const {
        const SaveProblem seen = database_.problem();
        return seen == SaveProblem::None ? SaveProblem::Other : seen;
    }

    void serve(std::unique_lock<std::mutex>& lock) {
        const unsigned requests = std::exchange(requests_, 0u);
        const uint64_t ticket = requested_;
        if (!pending_.empty() || !database_.isOpen()) commit(lock);
        lock.unlock();
        if (requests & kFlush) database_.checkpoint();
        if (requests & kBackup) database_.backup();
        lock.lock();
        completed_ = ticket;
        done_.notify_all();
    }

    // What is committed stays in the file (or its -wal) even when the last changes are lost, so
    // the final word is about those and not followed by a checkpoint's "works again".
    void finish(std::unique_lock<std::mutex>& lock) {
        if (!pending_.empty()) commit(lock);
        const bool lost = !pending_.empty();
        if (lost) Log::writeLasting("prefs", lostChanges());
        lock.unlock();
        if (!lost) database_.checkpoint(PrefsDatabase::LogAfter::Emptied);
        database_.close();
    }

    std::string lostChanges() const {
        constexpr std::size_t kNamesShown = 10;
        std::string names;
        std::size_t shown = 0;
        for (const auto& entry : pending_) {
            if (shown++ == kNamesShown) {
                names += ", ...";
                break;
            }
            names += (names.empty() ? "" : ", ") + entry.first;
        }
        const std::string kept = savedOnce_ ? "the values saved up to " + utcClock(lastSaved_)
                                            : "what it held when the game started";
        return "closing with " + std::to_string(pending_.size()) + " changed keys (" + names +
               ") not saved to " + database_.file().string() + "; these changes are lost; the " +
               "file keeps " + kept + ", every other key as last saved";
    }

    static std::string utcClock(std::chrono::system_clock::time_point when) {
        const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
        std::tm parts{};
        gmtime_r(&seconds, &parts);
        char text[32];
        std::strftime(text, sizeof text, "%H:%M:%S UTC", &parts);
        return text;
    }

    PrefsDatabase database_;  // touched by the writer thread only
    std::atomic<SaveProblem> problem_{SaveProblem::None};
    std::mutex mutex_;
    std::condition_variable wake_;  // the writer waits for work
    std::condition_variable done_;  // callers wait for the start and for requests
    Values pending_;                // handed over, not yet committed
    Values image_;                  // everything the file should hold
    // What the game went on from while the file could not be opened at start; reset once open.
    std::optional<PrefsDatabase::Fallback> startedFrom_;
    bool savedOnce_ = false;  // a commit of this session went through, the last at lastSaved_
    std::chrono::system_clock::time_point lastSaved_{};
    bool started_ = false;
    bool stopping_ = false;
    unsigned requests_ = 0;
    uint64_t requested_ = 0;
    uint64_t completed_ = 0;
    Clock::time_point nextCommit_{};
    std::thread thread_;  // last: starts once everything above exists
};

SqlitePrefsStore::SqlitePrefsStore(std::filesystem::path saveDir) {
    if (saveDir.empty()) throw std::invalid_argument("SqlitePrefsStore needs a save folder");
    writer_ = std::make_unique<Writer>(std::move(saveDir));
}

SqlitePrefsStore::~SqlitePrefsStore() = default;

std::vector<PrefsEntry> SqlitePrefsStore::load() {
    return writer_->load();
}

void SqlitePrefsStore::write(std::vector<PrefsEntry> batch) {
    writer_->write(std::move(batch));
}

void SqlitePrefsStore::flush() {
    writer_->request(Writer::kFlush);
}

void SqlitePrefsStore::backup() {
    writer_->request(Writer::kBackup);
}

SaveProblem SqlitePrefsStore::saveProblem() const {
    return writer_->problem();
}

}  // namespace platform
