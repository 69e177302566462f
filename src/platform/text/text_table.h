#pragma once
// The texts of one language: a flat JSON object of key -> text in <assets>/text/<language>.json
// (comments allowed), read with the level files' JSON rules: size and nesting capped, every key
// unique, each error naming the file and the place. A file is read once and kept; it is read again
// only when it changes.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform::text {

inline constexpr std::uintmax_t kMaxTextFileBytes = std::uintmax_t{1024} * 1024;

class TextTable {
public:
    explicit TextTable(std::map<std::string, std::string, std::less<>> texts)
        : texts_(std::move(texts)) {}
    // nullptr when the language has no text for `key`.
    const std::string* find(std::string_view key) const;
    std::size_t size() const { return texts_.size(); }
    const std::map<std::string, std::string, std::less<>>& all() const { return texts_; }

private:
    std::map<std::string, std::string, std::less<>> texts_;
};

struct TextTableLoad {
    std::shared_ptr<const TextTable> table;  // set unless the file cannot be used at all
    std::string error;                       // what was wrong; may be set beside a table
};

// A language name is 2 to 8 lower-case letters, digits, '-' or '_', so a level cannot name a file
// outside the text folder.
bool isLanguageName(std::string_view language);

// Entries that are not text are left out and named in `error` (one line each); the rest of the
// file is used. A file that is not a JSON object of texts gives no table.
TextTableLoad parseTextTable(std::string_view json, const std::string& fileName);
TextTableLoad loadTextTable(const std::filesystem::path& assets, std::string_view language);

}  // namespace platform::text
