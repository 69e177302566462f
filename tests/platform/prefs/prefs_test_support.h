/*
 * Lets a test act on a store from outside the code under test. SaveFolder gives it a directory,
 * openPrefs starts a Prefs on a SqlitePrefsStore there, and writeFile, readFile and RawDb damage
 * or inspect the files behind its back. Destroying the Prefs from openPrefs closes its store, so
 * tests end its scope before they touch files that must be at rest.
 */
#pragma once
// Helpers for the store tests: a fresh save folder per test and direct access to the files.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/prefs/prefs.h"
#include "platform/prefs/sqlite_prefs_store.h"

namespace platform::testing_support {

// A save folder of its own, removed afterwards.
class SaveFolder {
public:
    // Must run inside a test, as current_test_info() is null elsewhere. The process id keeps
    // parallel runs apart and the counter keeps two folders of one test apart. Parameterised names
    // contain '/', which would otherwise nest directories.
    SaveFolder() {
        static int made = 0;
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "-" + test->name();
        for (char& c : name)
            if (c == '/') c = '-';
        path_ = std::filesystem::path(::testing::TempDir()) /
                ("drift-prefs-" + name + "-" + std::to_string(::getpid()) + "-" +
                 std::to_string(++made));
        // Clears what an earlier process with the same id may have left behind.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~SaveFolder() {
        // The overload with an error code does not throw on a file error, which would end the
        // program in a destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path file(const std::string& name) const { return path_ / name; }

    // Files whose names start with the prefix, sorted.
    std::vector<std::string> filesStartingWith(const std::string& prefix) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            const std::string name = entry.path().filename().string();
            // Searching backwards from position 0 can match just at the start, so this is a prefix
            // test.
            if (name.rfind(prefix, 0) == 0) names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path path_;
};

inline std::unique_ptr<Prefs> openPrefs(const std::filesystem::path& dir) {
    auto prefs = std::make_unique<Prefs>();
    prefs->attach(std::make_unique<SqlitePrefsStore>(dir));
    return prefs;
}

inline void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are written out before
    // the function returns.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A direct connection to a database file, for making and inspecting files by hand.
class RawDb {
public:
    explicit RawDb(const std::filesystem::path& file,
                   int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
        if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK)
            ADD_FAILURE() << "cannot open " << file << ": " << sqlite3_errmsg(db_);
        // Waits up to two seconds for a lock that the store's own connection holds, instead of
        // failing at once.
        sqlite3_busy_timeout(db_, 2000);
    }
    ~RawDb() { sqlite3_close_v2(db_); }
    // A copy would close the same connection twice.
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    // Runs several statements in one call and stops at the first that fails; those before it stay
    // in effect unless a transaction was open.
    bool exec(const std::string& sql) {
        char* error = nullptr;
        const bool ok = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK;
        if (error) sqlite3_free(error);
        return ok;
    }

    // The first column of the first row as text; empty when there is none or the query fails.
    std::string text(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        std::string result;
        // An SQL NULL gives a null pointer, from which a std::string must not be built. The text
        // belongs to the statement, so it is copied before finalize.
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0))
            result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
        return result;
    }

private:
    sqlite3* db_ = nullptr;
};

}  // namespace platform::testing_support
