#include "platform/prefs/prefs_database.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/base/log.h"
#include "platform/prefs/prefs.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

constexpr int kBusyTimeoutMs = 1000;
constexpr int kIntType = 0;
constexpr int kFloatType = 1;
// A link in the save folder is never written through: the folder itself is resolved once, and a
// link found where one of the store's files should be is moved aside.
constexpr int kOpenFlags =
    SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW;
constexpr int kReadFlags = SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW;

enum class Health { Good, Empty, Unreadable, Unavailable };
struct Inspection {
    Health health;
    std::string reason;
};

struct Finalize {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

// Errors that say the file itself is bad, as opposed to the disk, the folder or another program.
// Our statements are fixed, so a plain SQL error means a table or column is missing.
bool isContentError(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT ||
           primary == SQLITE_ERROR;
}

std::string errorOf(sqlite3* db) {
    return db ? sqlite3_errmsg(db) : "out of memory";
}

SaveProblem problemOfErrno(int error) {
    if (error == ENOSPC || error == EDQUOT) return SaveProblem::DiskFull;
    if (error == EROFS || error == EACCES || error == EPERM) return SaveProblem::ReadOnly;
    return SaveProblem::Other;
}

// What a player is told of a failed save: the disk is full, the folder or file is read-only, or
// something else (a lock, a broken disk).
SaveProblem problemOf(int extendedCode, int systemErrno) {
    const int primary = extendedCode & 0xff;
    if (primary == SQLITE_FULL) return SaveProblem::DiskFull;
    if (primary == SQLITE_READONLY) return SaveProblem::ReadOnly;
    if (primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR) return problemOfErrno(systemErrno);
    return SaveProblem::Other;
}

// Why something that should be one of the store's files is not a plain file (a link, a folder),
// or nothing when it is one or is missing.
std::optional<std::string> notAFile(const std::filesystem::path& path) {
    std::error_code ec;
    const auto type = std::filesystem::symlink_status(path, ec).type();
    if (ec || type == std::filesystem::file_type::not_found ||
        type == std::filesystem::file_type::regular)
        return std::nullopt;
    if (type == std::filesystem::file_type::symlink)
        return "it is a symbolic link to " + std::filesystem::read_symlink(path, ec).string() +
               ", not a file";
    if (type == std::filesystem::file_type::directory) return "it is a folder, not a file";
    return "it is not a plain file";
}

int prepare(sqlite3* db, const char* sql, Statement& statement) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    statement.reset(raw);
    return rc;
}

Inspection unusable(sqlite3* db, int rc, const std::string& doing) {
    return {isContentError(rc) ? Health::Unreadable : Health::Unavailable,
            doing + ": " + errorOf(db)};
}

// A file from disk is untrusted: no schema-defined functions with side effects, no writes to the
// schema tables. Closing never checkpoints or deletes the -wal: a file found broken must be moved
// aside exactly as it was, and a sound one is checkpointed by us before closing.
void prepareConnection(sqlite3* db) {
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

std::optional<Inspection> checkIntegrity(sqlite3* db) {
    Statement statement;
    int rc = prepare(db, "PRAGMA quick_check", statement);
    if (rc == SQLITE_OK) rc = sqlite3_step(statement.get());
    if (rc != SQLITE_ROW) return unusable(db, rc, "checking it");
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
    const std::string text = verdict ? verdict : "";
    if (text != "ok") return Inspection{Health::Unreadable, "damaged: " + text};
    return std::nullopt;
}

// Runs a query of one integer; nullopt when it returns no row.
std::optional<Inspection> queryInteger(sqlite3* db, const char* sql, const std::string& doing,
                                       std::optional<int64_t>& result) {
    Statement statement;
    int rc = prepare(db, sql, statement);
    if (rc == SQLITE_OK) rc = sqlite3_step(statement.get());
    result.reset();
    if (rc == SQLITE_ROW && sqlite3_column_type(statement.get(), 0) == SQLITE_INTEGER)
        result = sqlite3_column_int64(statement.get(), 0);
    if (rc == SQLITE_ROW || rc == SQLITE_DONE) return std::nullopt;
    return unusable(db, rc, doing);
}

std::optional<Inspection> checkVersion(sqlite3* db) {
    std::optional<int64_t> version;
    if (auto problem = queryInteger(db, "SELECT value FROM meta WHERE name = 'schema_version'",
                                    "reading its schema version", version))
        return problem;
    if (!version) return Inspection{Health::Unreadable, "it holds no schema version"};
    if (*version > PrefsDatabase::kSchemaVersion)
        return Inspection{Health::Unreadable,
                          "it was written by a newer version of the game (schema version " +
                              std::to_string(*version) + ", this one reads " +
                              std::to_string(PrefsDatabase::kSchemaVersion) + ")"};
    if (*version < PrefsDatabase::kSchemaVersion)
        return Inspection{Health::Unreadable, "unknown schema version " + std::to_string(*version)};
    return std::nullopt;
}

// Key texts come from a file; keep log lines on one line and readable.
std::string printable(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        if (c >= 0x20 && c != 0x7f && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        }
    }
    return out;
}

std::string columnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column)))
                : std::string();
}

constexpr const char* kMetaTableSql =
    "CREATE TABLE meta(name TEXT PRIMARY KEY, value INTEGER NOT NULL)";
constexpr const char* kPrefsTableSql =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value INTEGER NOT NULL)";

// Whitespace runs count as one space, so files written with other line breaks still match.
std::string collapsedSpace(std::string_view sql) {
    std::string out;
    for (char c : sql) {
        const bool space = c == ' ' || c == '\n' || c == '\t' || c == '\r';
        if (!space)
            out += c;
        else if (!out.empty() && out.back() != ' ')
            out += ' ';
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// Only the schema the game makes is accepted: the two tables exactly as written, with the
// indexes of their primary keys and nothing else. A missing key makes every write add a row that
// is never read; a trigger or view could act on the game's writes and would be copied into the
// backup.
std::optional<Inspection> checkSchema(sqlite3* db) {
    Statement statement;
    int rc = prepare(db, "SELECT type, name, sql FROM sqlite_master ORDER BY name", statement);
    bool meta = false, prefs = false, metaKey = false, prefsKey = false;
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(statement.get());
        if (rc != SQLITE_ROW) break;
        const std::string type = columnText(statement.get(), 0);
        const std::string name = columnText(statement.get(), 1);
        const std::string sql = collapsedSpace(columnText(statement.get(), 2));
        const bool isTable = type == "table", isIndex = type == "index";
        if (isTable && name == "meta" && sql == kMetaTableSql) {
            meta = true;
        } else if (isTable && name == "prefs" && sql == kPrefsTableSql) {
            prefs = true;
        } else if (isIndex && name == "sqlite_autoindex_meta_1" && sql.empty()) {
            metaKey = true;
        } else if (isIndex && name == "sqlite_autoindex_prefs_1" && sql.empty()) {
            prefsKey = true;
        } else if (name == "prefs") {
            return Inspection{Health::Unreadable, "it has no prefs table as the game makes it (" +
                                                      type + ": " + printable(sql) + ")"};
        } else {
            return Inspection{Health::Unreadable,
                              "it holds " + std::string(type == "index" ? "an " : "a ") + type +
                                  " \"" + printable(name) + "\" that the game does not make"};
        }
    }
    if (rc != SQLITE_DONE) return unusable(db, rc, "reading its schema");
    if (!prefs) return Inspection{Health::Unreadable, "it has no prefs table"};
    if (!meta) return Inspection{Health::Unreadable, "its meta table is not the game's"};
    if (!metaKey || !prefsKey)
        return Inspection{Health::Unreadable, "a primary key index of its tables is missing"};
    return std::nullopt;
}

Inspection inspect(sqlite3* db) {
    if (auto problem = checkIntegrity(db)) return *problem;
    std::optional<int64_t> tables;
    if (auto problem =
            queryInteger(db, "SELECT count(*) FROM sqlite_master", "reading its tables", tables))
        return *problem;
    if (tables.value_or(0) == 0) return {Health::Empty, {}};
    if (auto problem = checkVersion(db)) return *problem;
    if (auto problem = checkSchema(db)) return *problem;
    return {Health::Good, {}};
}

// Why a stored row cannot be used, or empty when it can.
std::string rowProblem(sqlite3_stmt* row) {
    if (sqlite3_column_type(row, 0) != SQLITE_TEXT) return "its key is not text";
    if (sqlite3_column_type(row, 1) != SQLITE_INTEGER ||
        sqlite3_column_type(row, 2) != SQLITE_INTEGER)
        return "its type or value is not an integer";
    const int64_t type = sqlite3_column_int64(row, 1);
    const int64_t value = sqlite3_column_int64(row, 2);
    if (type == kIntType)
        return value >= std::numeric_limits<int32_t>::min() &&
                       value <= std::numeric_limits<int32_t>::max()
                   ? ""
                   : "its int value is out of range";
    if (type == kFloatType) {
        if (value < 0 || value > std::numeric_limits<uint32_t>::max())
            return "its float bits are out of range";
        // The game never writes these; a record or a sum of money that is NaN never heals (every
        // comparison with it is false), so the key reads as never written.
        const float f = std::bit_cast<float>(static_cast<uint32_t>(value));
        if (std::isnan(f)) return "its float value is not a number (NaN); read as never written";
        if (std::isinf(f)) return "its float value is infinite; read as never written";
        return "";
    }
    return "its type " + std::to_string(type) + " is unknown";
}

PrefsEntry entryOf(sqlite3_stmt* row) {
    const auto type =
        sqlite3_column_int(row, 1) == kIntType ? PrefValue::Type::Int : PrefValue::Type::Float;
    const auto bits = static_cast<uint32_t>(sqlite3_column_int64(row, 2));
    return {columnText(row, 0), PrefValue::fromBits(type, bits)};
}

// Adds the row if it can be used, else logs why it is skipped.
void takeRow(sqlite3_stmt* row, const fs::path& file, std::vector<PrefsEntry>& entries) {
    // A huge key is not copied or printed: the line names its length only.
    const int keyType = sqlite3_column_type(row, 0);
    const auto keyBytes = keyType == SQLITE_TEXT || keyType == SQLITE_BLOB
                              ? static_cast<std::size_t>(sqlite3_column_bytes(row, 0))
                              : 0;
    if (keyBytes > PrefsDatabase::kMaxKeyBytes) {
        Log::writeLasting("prefs", "skipped a stored key of " + std::to_string(keyBytes) +
                                       " bytes in " + file.string() +
                                       ": longer than any key the game writes");
        return;
    }
    const std::string problem = rowProblem(row);
    if (problem.empty()) {
        entries.push_back(entryOf(row));
    } else {
        Log::writeLasting("prefs", "skipped the stored key \"" + printable(columnText(row, 0)) +
                                       "\" in " + file.string() + ": " + problem);
    }
}

// Past the cap, the game's own keys are read one by one, so junk keys sorting before them cannot
// push them out.
int readKnownKeys(sqlite3* db, const fs::path& file, std::vector<PrefsEntry>& entries) {
    std::sort(entries.begin(), entries.end(),
              [](const PrefsEntry& a, const PrefsEntry& b) { return a.first < b.first; });
    const std::string last = entries.empty() ? std::string() : entries.back().first;
    Statement statement;
    int rc = prepare(db, "SELECT key, type, value FROM prefs WHERE key = ?1", statement);
    if (rc != SQLITE_OK) return rc;
    for (const auto& name : Prefs::Key::internedNames()) {
        if (name <= last) continue;  // read already, if the file has it
        sqlite3_bind_text(statement.get(), 1, name.data(), static_cast<int>(name.size()),
                          SQLITE_STATIC);
        rc = sqlite3_step(statement.get());
        if (rc == SQLITE_ROW) takeRow(statement.get(), file, entries);
        sqlite3_reset(statement.get());
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) return rc;
    }
    std::sort(entries.begin(), entries.end(),
              [](const PrefsEntry& a, const PrefsEntry& b) { return a.first < b.first; });
    return SQLITE_DONE;
}

// Reads the usable rows, sorted by key, at most kMaxLoadedKeys of them in key order plus the
// game's own keys; rows that cannot be used are skipped with a log line. Returns SQLITE_DONE when
// the reading went through.
int readRows(sqlite3* db, const fs::path& file, std::vector<PrefsEntry>& entries) {
    Statement statement;
    int rc = prepare(db, "SELECT key, type, value FROM prefs ORDER BY key", statement);
    if (rc != SQLITE_OK) return rc;
    std::size_t rows = 0;
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
        if (++rows > PrefsDatabase::kMaxLoadedKeys) break;
        takeRow(statement.get(), file, entries);
    }
    if (rc != SQLITE_ROW) return rc;
    statement.reset();
    rc = readKnownKeys(db, file, entries);
    if (rc == SQLITE_DONE)
        Log::writeLasting("prefs",
                          "the save store " + file.string() + " holds more than " +
                              std::to_string(PrefsDatabase::kMaxLoadedKeys) +
                              " keys; loaded the first " +
                              std::to_string(PrefsDatabase::kMaxLoadedKeys) +
                              " by name and the game's own; the others stay in the file unread");
    return rc;
}

std::string utcTime(std::chrono::system_clock::time_point when, const char* format) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[40];
    std::strftime(text, sizeof text, format, &parts);
    return text;
}

std::string modifiedTime(const fs::path& file) {
    std::error_code ec;
    const auto written = fs::last_write_time(file, ec);
    if (ec) return "at an unknown time";
    return utcTime(std::chrono::file_clock::to_sys(written), "%Y-%m-%d %H:%M:%S UTC");
}

bool existsAsAnything(const fs::path& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

struct Moved {
    fs::path to;
    std::string error;  // empty when moved
};

// Renames a database with its -wal and -shm to <file>.<label>-<UTC time>[-N] (with the same
// suffixes, so the pair still opens together). Never overwrites an earlier copy. The -wal goes
// first: one left beside a new file could be replayed into it.
Moved moveAside(const fs::path& file, const char* label = "broken") {
    const std::string base = file.string() + "." + label + "-" +
                             utcTime(std::chrono::system_clock::now(), "%Y%m%d-%H%M%S");
    std::string target = base;
    for (int n = 2; existsAsAnything(target) || existsAsAnything(target + "-wal") ||
                    existsAsAnything(target + "-shm");
         ++n)
        target = base + "-" + std::to_string(n);
    for (const char* suffix : {"-wal", "-shm", ""}) {
        const fs::path from = file.string() + suffix;
        if (!existsAsAnything(from)) continue;
        std::error_code ec;
        fs::rename(from, target + suffix, ec);
        if (ec) return {{}, ec.message()};
    }
    return {target, {}};
}

std::string movedText(const Moved& moved) {
    return moved.error.empty() ? "moved it to " + moved.to.string()
                               : "could not move it aside: " + moved.error;
}

void removeQuietly(const fs::path& file) {
    std::error_code ec;
    fs::remove(file, ec);
}

std::string schemaSql() {
    const std::string version = std::to_string(PrefsDatabase::kSchemaVersion);
    return std::string(kMetaTableSql) + ";INSERT INTO meta VALUES('schema_version', " + version +
           ");" + kPrefsTableSql + ";";
}

int64_t storedValue(const PrefValue& value) {
    return value.type == PrefValue::Type::Int ? int64_t{value.i} : int64_t{value.bits()};
}

}  // namespace

void PrefsDatabase::CloseDb::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

void PrefsDatabase::FinalizeStatement::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

PrefsDatabase::PrefsDatabase(fs::path saveDir)
    : dir_(std::move(saveDir)),
      file_(dir_ / "prefs.sqlite"),
      backupFile_(dir_ / "prefs.backup.sqlite") {}

PrefsDatabase::~PrefsDatabase() {
    close();
}

void PrefsDatabase::close() {
    upsert_.reset();
    db_.reset();
}

PrefsDatabase::Opening PrefsDatabase::open() {
    close();
    std::error_code ec;
    fs::create_directories(dir_, ec);
    if (ec)
        return unavailable("cannot create its folder: " + ec.message(), {},
                           problemOfErrno(ec.value()));
    resolveFolder();
    if (auto oddity = notAFile(file_)) return recover(*oddity);
    setAsideOddCompanions();
    if (!connect()) return {};
    Inspection seen = inspect(db_.get());
    // A broken file takes its -wal along whatever it holds; a sound one is reopened without it.
    if (seen.health != Health::Unreadable && setAsideForeignLog()) {
        if (!connect()) return {};
        seen = inspect(db_.get());
    }
    if (seen.health == Health::Unreadable) return recover(seen.reason);
    if (seen.health == Health::Unavailable)
        return unavailable(
            seen.reason, {},
            problemOf(sqlite3_extended_errcode(db_.get()), sqlite3_system_errno(db_.get())));
    configure();
    if (seen.health == Health::Empty) return createFromBackup({});
    return readExisting();
}

// Links in the path to the save folder are the player's own choice; resolved once, so that opening
// without following links refuses only a link in the folder itself.
void PrefsDatabase::resolveFolder() {
    std::error_code ec;
    const fs::path resolved = fs::canonical(dir_, ec);
    if (ec || resolved == dir_) return;
    dir_ = resolved;
    file_ = dir_ / "prefs.sqlite";
    backupFile_ = dir_ / "prefs.backup.sqlite";
}

// A -wal or -shm that is a link or a folder would make every open fail, or write through to
// another file; each is moved aside with a line, and the store goes on from its file.
void PrefsDatabase::setAsideOddCompanions() {
    for (const char* suffix : {"-wal", "-shm"}) {
        const fs::path companion = file_.string() + suffix;
        const auto oddity = notAFile(companion);
        if (!oddity) continue;
        const char* what = suffix[1] == 'w' ? "log" : "index";
        Log::writeLasting("prefs", "the save store's " + std::string(what) + " " +
                                       companion.string() + " cannot be used (" + *oddity + "); " +
                                       movedText(moveAside(companion)) + "; going on from " +
                                       file_.string() + " alone");
    }
}

// SQLite silently drops a -wal that is not a write-ahead log and truncates it at the next write;
// such a file (zeros, another program's data) is kept aside instead, and said so. True when it
// was: the connection is closed then, as it had the file open.
bool PrefsDatabase::setAsideForeignLog() {
    const fs::path log = file_.string() + "-wal";
    std::error_code ec;
    const auto size = fs::file_size(log, ec);
    if (ec || size == 0) return false;
    std::array<unsigned char, 4> magic{};
    std::ifstream(log, std::ios::binary).read(reinterpret_cast<char*>(magic.data()), 4);
    // The big-endian magic number of a WAL file, with either checksum byte order.
    if (magic[0] == 0x37 && magic[1] == 0x7f && magic[2] == 0x06 && (magic[3] & 0xfe) == 0x82)
        return false;
    close();
    const std::string event = "the save store's log " + log.string() + " (" + std::to_string(size) +
                              " bytes) is not a SQLite log";
    Log::writeLasting("prefs", event + "; " + movedText(moveAside(log)) + "; going on from " +
                                   file_.string() + " alone");
    return true;
}

bool PrefsDatabase::connect(const std::string& event) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file_.c_str(), &raw, kOpenFlags, nullptr);
    db_.reset(raw);
    if (rc != SQLITE_OK) {
        unavailable(errorOf(raw), event,
                    problemOf(sqlite3_extended_errcode(raw), sqlite3_system_errno(raw)));
        return false;
    }
    prepareConnection(db_.get());
    return true;
}

// WAL with synchronous=NORMAL: a commit is in the file at once and survives the game being
// killed; checkpoint() syncs, which makes it survive power loss too. A file that cannot switch (a
// read-only one) keeps its own mode; its writes then fail and are retried.
// The log is checkpointed as it grows and cut back to its limit when it starts over, so a save
// folder with a few hundred KiB free never fills during play.
void PrefsDatabase::configure() {
    execute("PRAGMA journal_mode=WAL");
    execute("PRAGMA synchronous=NORMAL");
    const std::string pages = std::to_string(kCheckpointPages);
    execute(("PRAGMA wal_autocheckpoint=" + pages).c_str());
    execute(("PRAGMA journal_size_limit=" + std::to_string(kLogBytesKept)).c_str());
}

PrefsDatabase::Opening PrefsDatabase::unavailable(const std::string& reason,
                                                  const std::string& event, SaveProblem problem) {
    trouble((event.empty() ? "" : event + "; then ") + "cannot open the save store " +
                file_.string() + " (" + reason + "); keeping changes in memory and trying again",
            problem);
    close();
    return {};
}

PrefsDatabase::Opening PrefsDatabase::readExisting() {
    Opening opening{State::Existing, {}};
    const int rc = readRows(db_.get(), file_, opening.entries);
    if (rc == SQLITE_DONE) return opening;
    const std::string reason = "reading it: " + lastError();
    return isContentError(rc) ? recover(reason) : unavailable(reason);
}

PrefsDatabase::Opening PrefsDatabase::recover(const std::string& reason) {
    close();
    std::string event = "the save store " + file_.string() + " could not be read (" + reason + ")";
    const Moved moved = moveAside(file_);
    if (!moved.error.empty()) {
        trouble(event + " and could not be moved aside (" + moved.error + "); trying again");
        return {};
    }
    event += "; " + movedText(moved);
    if (!connect(event)) return {};
    configure();
    return createFromBackup(std::move(event));
}

PrefsDatabase::Opening PrefsDatabase::openAfterFallback(const Fallback& startedFrom) {
    Opening opening = open();
    if (opening.state != State::Existing || opening.entries == startedFrom.entries) return opening;
    // The game has played on from older values; writing them here would overwrite newer ones.
    close();
    const std::string event = "the save store " + file_.string() +
                              " opened only after the game had gone on from " +
                              startedFrom.description;
    const Moved moved = moveAside(file_, "newer");
    if (!moved.error.empty()) {
        trouble(event + "; it holds other values and could not be kept aside (" + moved.error +
                "); not writing over it, trying again");
        return {};
    }
    if (!connect(event)) return {};
    configure();
    if (!writeTransaction({}, true)) {
        trouble(event + "; cannot create the save store (" + failure_ + "); trying again");
        close();
        return {};
    }
    Log::writeLasting("prefs", event + "; the file holds other values, kept untouched as " +
                                   moved.to.string() + "; this session's values go to a new file");
    return {State::Created, {}};
}

PrefsDatabase::Opening PrefsDatabase::createFromBackup(std::string event) {
    const bool hadBackup = existsAsAnything(backupFile_);
    Fallback fallback = readFallback();
    if (event.empty() && hadBackup)
        event = "the save store " + file_.string() + " was missing or empty";
    if (!writeTransaction(fallback.entries, true)) {
        trouble((event.empty() ? "" : event + "; then ") + "cannot create the save store " +
                    file_.string() + " (" + failure_ +
                    "); keeping changes in memory and trying again",
                problemOfLastError());
        close();
        return {};
    }
    // A first start needs no word; anything else replaced the player's data and says so.
    if (!event.empty())
        Log::writeLasting("prefs", event + "; going on from " + fallback.description);
    return {State::Created, std::move(fallback.entries)};
}

PrefsDatabase::Fallback PrefsDatabase::readFallback() {
    if (!existsAsAnything(backupFile_)) return {{}, "an empty store (there is no backup)"};
    if (auto oddity = notAFile(backupFile_))
        return {{},
                "an empty store (the backup could not be read either: " + *oddity + "; " +
                    movedText(moveAside(backupFile_)) + ")"};
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(backupFile_.c_str(), &raw, kReadFlags, nullptr);
    Db copy(raw);
    if (rc != SQLITE_OK)
        return {{}, "an empty store (the backup could not be opened: " + errorOf(raw) + ")"};
    prepareConnection(copy.get());
    Inspection seen = inspect(copy.get());
    if (seen.health == Health::Good) {
        Fallback fallback;
        const int read = readRows(copy.get(), backupFile_, fallback.entries);
        if (read == SQLITE_DONE) {
            const std::size_t keys = fallback.entries.size();
            fallback.description = "the backup taken " + modifiedTime(backupFile_) + " (" +
                                   std::to_string(keys) + (keys == 1 ? " key)" : " keys)");
            return fallback;
        }
        seen = unusable(copy.get(), read, "reading it");
    }
    if (seen.health == Health::Unavailable)
        return {{}, "an empty store (the backup could not be opened: " + seen.reason + ")"};
    if (seen.health == Health::Empty) seen.reason = "it is empty";
    copy.reset();
    return {{},
            "an empty store (the backup could not be read either: " + seen.reason + "; " +
                movedText(moveAside(backupFile_)) + ")"};
}

bool PrefsDatabase::commit(const std::vector<PrefsEntry>& batch) {
    if (!db_) return false;
    if (writeTransaction(batch, false)) {
        // Only a transaction that wrote something shows that saving works again.
        if (!batch.empty()) troubleOver();
        return true;
    }
    trouble("could not save to " + file_.string() + " (" + failure_ +
                "); keeping the changes and trying again",
            problemOfLastError());
    // A file gone bad under us is checked and recovered when it is opened again.
    if (isContentError(failureCode_)) close();
    return false;
}

bool PrefsDatabase::writeTransaction(const std::vector<PrefsEntry>& entries, bool withSchema) {
    const bool written = execute("BEGIN IMMEDIATE") &&
                         (!withSchema || execute(schemaSql().c_str())) && writeEntries(entries) &&
                         execute("COMMIT");
    if (!written) {
        failure_ = lastError();
        failureCode_ = sqlite3_extended_errcode(db_.get());
        failureErrno_ = sqlite3_system_errno(db_.get());
        if (!sqlite3_get_autocommit(db_.get())) execute("ROLLBACK");
    }
    return written;
}

bool PrefsDatabase::writeEntries(const std::vector<PrefsEntry>& entries) {
    if (!upsert_) {
        sqlite3_stmt* raw = nullptr;
        // An upsert changes the row where it stands: a key written every frame rewrites one page
        // of the table, not its row and its index entry as a delete and insert would.
        sqlite3_prepare_v2(
            db_.get(),
            "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) ON CONFLICT(key) "
            "DO UPDATE SET type = excluded.type, value = excluded.value",
            -1, &raw, nullptr);
        upsert_.reset(raw);
        if (!upsert_) return false;
    }
    sqlite3_stmt* statement = upsert_.get();
    for (const auto& [name, value] : entries) {
        sqlite3_bind_text(statement, 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
        sqlite3_bind_int(statement, 2, value.type == PrefValue::Type::Int ? kIntType : kFloatType);
        sqlite3_bind_int64(statement, 3, storedValue(value));
        const int rc = sqlite3_step(statement);
        sqlite3_reset(statement);
        if (rc != SQLITE_DONE) return false;
    }
    return true;
}

bool PrefsDatabase::checkpoint(LogAfter after) {
    if (!db_) return false;
    // A restart leaves the log's space allocated for the next commits to write over.
    const int mode =
        after == LogAfter::Emptied ? SQLITE_CHECKPOINT_TRUNCATE : SQLITE_CHECKPOINT_RESTART;
    const int rc = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, mode, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        trouble("could not sync the save store " + file_.string() + " (" + lastError() +
                    "); trying again at the next save",
                problemOf(sqlite3_extended_errcode(db_.get()), sqlite3_system_errno(db_.get())));
        return false;
    }
    return true;
}

bool PrefsDatabase::backup() {
    if (!db_) {
        backupTrouble("no backup taken: the save store " + file_.string() + " is not open");
        return false;
    }
    const fs::path copyFile = backupFile_.string() + ".tmp";
    removeQuietly(copyFile);
    removeQuietly(copyFile.string() + "-journal");
    std::string problem = copyTo(copyFile);
    // The copy replaces the backup, never what a link there points at; the link is kept aside.
    if (auto oddity = notAFile(backupFile_); oddity && problem.empty())
        Log::writeLasting("prefs", "the backup " + backupFile_.string() + " cannot be used (" +
                                       *oddity + "); " + movedText(moveAside(backupFile_)));
    std::error_code ec;
    if (problem.empty()) fs::rename(copyFile, backupFile_, ec);
    if (ec) problem = ec.message();
    if (problem.empty()) {
        reportedBackup_.clear();
        return true;
    }
    removeQuietly(copyFile);
    backupTrouble("could not take a backup of " + file_.string() + " (" + problem +
                  "); keeping the previous one");
    return false;
}

// Copies the open database with SQLite's online backup and checks the copy; returns the problem,
// or empty. The copy is switched out of WAL mode so it is one self-contained file.
std::string PrefsDatabase::copyTo(const fs::path& copyFile) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(copyFile.c_str(), &raw, kOpenFlags, nullptr);
    Db copy(raw);
    if (rc != SQLITE_OK) return errorOf(raw);
    prepareConnection(copy.get());
    sqlite3_backup* job = sqlite3_backup_init(copy.get(), "main", db_.get(), "main");
    if (!job) return errorOf(copy.get());
    sqlite3_backup_step(job, -1);
    rc = sqlite3_backup_finish(job);
    if (rc != SQLITE_OK) return errorOf(copy.get());
    Statement mode;
    rc = prepare(copy.get(), "PRAGMA journal_mode=DELETE", mode);
    if (rc == SQLITE_OK) rc = sqlite3_step(mode.get());
    if (rc != SQLITE_ROW) return errorOf(copy.get());
    mode.reset();
    const Inspection seen = inspect(copy.get());
    if (seen.health != Health::Good) return "the copy is not sound: " + seen.reason;
    return {};
}

bool PrefsDatabase::execute(const char* sql) {
    return sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string PrefsDatabase::lastError() const {
    return errorOf(db_.get());
}

void PrefsDatabase::trouble(std::string line, SaveProblem problem) {
    problem_ = problem;
    if (!reported_.insert(line).second) return;
    Log::writeLasting("prefs", line);
}

void PrefsDatabase::troubleOver() {
    problem_ = SaveProblem::None;
    if (reported_.empty()) return;
    reported_.clear();
    Log::writeLasting("prefs", "saving to " + file_.string() + " works again");
}

void PrefsDatabase::backupTrouble(std::string line) {
    if (!reportedBackup_.insert(line).second) return;
    Log::writeLasting("prefs", line);
}

SaveProblem PrefsDatabase::problemOfLastError() const {
    return problemOf(failureCode_, failureErrno_);
}

}  // namespace platform
