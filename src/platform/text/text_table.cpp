/*
 * Loads a language's key-to-text table from a JSON file and keeps it in a cache keyed by path.
 * loadTextTable() checks the name, compares the file's time and size with the cached entry, and
 * goes through readTable() and parseTextTable() only when they differ or no table is held.
 */
#include "platform/text/text_table.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/levelfile/diagnostics.h"
#include "platform/levelfile/json_reader.h"
#include "platform/levelfile/json_text.h"

namespace platform::text {
namespace {

// The time and size are those seen just before the file was read; a change in either makes the
// entry stale.
struct CachedTable {
    std::filesystem::file_time_type modified;
    std::uintmax_t size = 0;
    TextTableLoad load;
};

// Main thread only, like every script.
std::map<std::filesystem::path, CachedTable>& cache() {
    static std::map<std::filesystem::path, CachedTable> tables;
    return tables;
}

bool isLanguageChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

TextTableLoad failed(std::string error) {
    return {nullptr, std::move(error)};
}

TextTableLoad readTable(const std::filesystem::path& file, std::uintmax_t size) {
    if (size > kMaxTextFileBytes)
        return failed(file.string() + ": larger than " + std::to_string(kMaxTextFileBytes) +
                      " bytes");
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) return failed(file.string() + ": cannot be read");
    return parseTextTable(text.str(), file.string());
}

}  // namespace

const std::string* TextTable::find(std::string_view key) const {
    const auto it = texts_.find(key);
    return it == texts_.end() ? nullptr : &it->second;
}

bool isLanguageName(std::string_view language) {
    // Without dots and slashes in the allowed characters, a name such as "../x" is refused and
    // cannot lead out of the text directory.
    if (language.size() < 2 || language.size() > 8) return false;
    for (char c : language)
        if (!isLanguageChar(c)) return false;
    return true;
}

TextTableLoad parseTextTable(std::string_view json, const std::string& fileName) {
    using namespace platform::levelfile;
    Diagnostics diagnostics;
    const FileErrors errors(diagnostics, fileName);
    const auto doc = parseJson(json, errors);
    if (!doc) return failed(diagnostics.text());
    if (!doc->is_object()) {
        errors("", "expected an object of key -> text, got " + describe(*doc));
        return failed(diagnostics.text());
    }
    std::map<std::string, std::string, std::less<>> texts;
    // An entry that readValue() does not accept is left out and the rest are kept, so a load can
    // carry both a table and error text.
    for (const auto& [key, value] : doc->items()) {
        std::string text;
        if (readValue(value, childPointer("", key), errors, text))
            texts.emplace(key, std::move(text));
    }
    return {std::make_shared<const TextTable>(std::move(texts)), diagnostics.text()};
}

TextTableLoad loadTextTable(const std::filesystem::path& assets, std::string_view language) {
    if (!isLanguageName(language))
        return failed("\"" + std::string(language) + "\" is not a language name");
    const auto file = assets / "text" / (std::string(language) + ".json");
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    // The time is asked for only after the size succeeded; a second call would overwrite the first
    // error in ec.
    const auto modified =
        ec ? std::filesystem::file_time_type{} : std::filesystem::last_write_time(file, ec);
    if (ec) return failed(file.string() + ": cannot be read (" + ec.message() + ")");
    auto& cached = cache()[file];
    // A new entry has no table and is read here. A failed read leaves none either, so the next
    // call tries again even if the file has not changed.
    if (!cached.load.table || cached.modified != modified || cached.size != size)
        cached = {modified, size, readTable(file, size)};
    return cached.load;
}

}  // namespace platform::text
