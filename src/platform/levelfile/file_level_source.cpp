/*
 * Finds numbered level files in the asset folder and turns one of them, or a level given as text,
 * into a compiled level wrapped in a plan that builds it. An index becomes a path, then a parsed
 * file, then a compiled level, with this object supplying templates and included files along the
 * way. Parsed files and compiled levels are cached by path, and an entry is reused after comparing
 * file text and parsed pointers, not timestamps. The lists of files in use are members filled
 * during a read or compile, so two such calls must not overlap on one object.
 */
#include "platform/levelfile/file_level_source.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/base/log.h"
#include "platform/levelfile/description_reader.h"
#include "platform/levelfile/json_text.h"
#include "platform/levelfile/level_runtime.h"

namespace platform::levelfile {
namespace fs = std::filesystem;

namespace {

// Shares ownership of the compiled level, so a plan can still be built after the source has
// dropped that level from its cache.
class FilePlan final : public platform::LevelSource::Plan {
public:
    explicit FilePlan(std::shared_ptr<const CompiledLevel> level) : level_(std::move(level)) {}
    void build(platform::Engine& engine) override {
        LevelRuntime::create(level_)->buildLevel(engine);
    }

private:
    std::shared_ptr<const CompiledLevel> level_;
};

// "01-run.json" is level 1; -1 for any other name.
int levelIndexOf(const std::string& fileName) {
    // "NN-" and ".json" take 8 characters, so a longer name has at least one character between
    // them. The size test comes first because it also keeps the indexing below in range.
    const bool digits = fileName.size() > 8 &&
                        std::isdigit(static_cast<unsigned char>(fileName[0])) &&
                        std::isdigit(static_cast<unsigned char>(fileName[1]));
    if (!digits || fileName[2] != '-' || !fileName.ends_with(".json")) return -1;
    return (fileName[0] - '0') * 10 + (fileName[1] - '0');
}

std::string twoDigits(int index) {
    return (index < 10 ? "0" : "") + std::to_string(index);
}

}  // namespace

FileLevelSource::FileLevelSource(fs::path assetsDir) : assetsDir_(std::move(assetsDir)) {
    fs::path shown = assetsDir_.lexically_normal();
    // A path like "assets/" has an empty filename, so its parent, "assets", supplies the name.
    if (shown.filename().empty()) shown = shown.parent_path();
    shownRoot_ = shown.filename().generic_string();
    // Comes last because the scan may call display, which needs both assetsDir_ and shownRoot_.
    scanLevels();
}

FileLevelSource::~FileLevelSource() = default;

// Runs once, from the constructor. A folder that cannot be opened sets `ec` and leaves no levels
// instead of throwing.
void FileLevelSource::scanLevels() {
    std::error_code ec;
    for (fs::directory_iterator it(assetsDir_ / "levels", ec), end; !ec && it != end;
         it.increment(ec)) {
        // The increment overwrites `ec` before the loop tests it again, so an entry whose type
        // cannot be determined is skipped without ending the scan.
        if (!it->is_regular_file(ec)) continue;
        const std::string name = it->path().filename().string();
        const int index = levelIndexOf(name);
        if (index >= 0)
            levelFiles_[index].push_back(it->path());
        else if (name.ends_with(".json"))
            platform::Log::write("levelfile", "ignoring " + display(it->path()) +
                                                  ": level files are named NN-name.json");
    }
    // Directory order is unspecified; sorting keeps the list of clashing files in levelFile's
    // message stable.
    for (auto& [index, files] : levelFiles_) std::sort(files.begin(), files.end());
}

int FileLevelSource::levelCount() const {
    // The highest index plus one, not the number of files: levels 1 and 5 alone give 6. The gaps
    // are reported by levelFile when asked for.
    int count = levelFiles_.empty() ? 0 : levelFiles_.rbegin()->first + 1;
    if (!overrides_.empty()) count = std::max(count, overrides_.rbegin()->first + 1);
    return count;
}

void FileLevelSource::overrideLevel(int index, fs::path file) {
    overrides_[index] = std::move(file);
}

// Composer compares such names to detect an include cycle, so one path must keep giving one name.
std::string FileLevelSource::display(const fs::path& file) const {
    const fs::path relative =
        file.lexically_normal().lexically_relative(assetsDir_.lexically_normal());
    // The relative path is empty when the two paths have no common base, and starts with ".." when
    // the file lies outside; both are shown in full.
    if (!relative.empty() && *relative.begin() != "..")
        return shownRoot_ + "/" + relative.generic_string();
    return file.generic_string();
}

fs::path FileLevelSource::levelFile(int index, std::string& error) const {
    // Overrides are looked up before the range check, so they also work for an index above 99 or
    // one with clashing files.
    if (const auto it = overrides_.find(index); it != overrides_.end()) return it->second;
    const auto it = levelFiles_.find(index);
    if (index < 0 || index > 99 || it == levelFiles_.end()) {
        error = "there is no file for level " + std::to_string(index) + ": expected " + shownRoot_ +
                "/levels/" + (index >= 0 && index <= 99 ? twoDigits(index) : "NN") + "-name.json";
        return {};
    }
    if (it->second.size() > 1) {
        error = "level " + std::to_string(index) + " has more than one file:";
        for (const auto& f : it->second) error += " " + display(f);
        return {};
    }
    return it->second.front();
}

std::shared_ptr<const CompiledLevel> FileLevelSource::compiledLevel(int index, std::string& error) {
    const fs::path file = levelFile(index, error);
    if (file.empty()) return nullptr;
    Diagnostics diagnostics;
    auto level = compiled(file, diagnostics);
    if (!level) error = diagnostics.text();
    return level;
}

std::unique_ptr<platform::LevelSource::Plan> FileLevelSource::prepare(int index,
                                                                      std::string& error) {
    auto level = compiledLevel(index, error);
    if (!level) return nullptr;
    return std::make_unique<FilePlan>(std::move(level));
}

// The level's own text enters neither cache, but the templates it uses go through parsed and are
// kept in files_ as usual.
std::shared_ptr<const CompiledLevel> FileLevelSource::compiledText(std::string_view text,
                                                                   const std::string& name,
                                                                   std::string& error) {
    Diagnostics diagnostics;
    std::shared_ptr<const CompiledLevel> level;
    if (auto file = readLevelText(text, name, diagnostics, *this)) {
        reading_.clear();
        level = compileLevel(std::move(file), *this, diagnostics);
    }
    if (!level) error = diagnostics.text();
    return level;
}

std::unique_ptr<platform::LevelSource::Plan> FileLevelSource::prepareText(std::string_view text,
                                                                          const std::string& name,
                                                                          std::string& error) {
    auto level = compiledText(text, name, error);
    if (!level) return nullptr;
    return std::make_unique<FilePlan>(std::move(level));
}

std::string FileLevelSource::checkText(std::string_view text, const std::string& name) {
    std::string error;
    prepareText(text, name, error);
    return error;
}

std::string FileLevelSource::readFile(const fs::path& file, std::string& text) {
    std::error_code ec;
    // The size is checked before reading, so an oversized file is refused without being loaded.
    const auto size = fs::file_size(file, ec);
    if (!ec && size > kMaxFileBytes)
        return "the file is larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB";
    std::ifstream in(file, std::ios::binary);
    if (ec || !in) return "the file cannot be read" + (ec ? " (" + ec.message() + ")" : "");
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = std::move(buffer).str();
    return "";
}

// Reads the file on each call and saves only the parsing. Unchanged content gives back the same
// pointer, which is what unchanged relies on.
std::shared_ptr<const ParsedFile> FileLevelSource::parsed(const fs::path& file, bool isTemplate,
                                                          Diagnostics& diagnostics, bool* missing) {
    std::error_code ec;
    // With `missing` given, an absent file is flagged without a diagnostic and the caller decides
    // what it means; without it, the absence is reported as a read error.
    if (missing) *missing = !fs::exists(file, ec);
    const std::string shown = display(file);
    std::string text;
    if (missing && *missing) {
        files_.erase(file);
        return nullptr;
    }
    if (const std::string why = readFile(file, text); !why.empty()) {
        diagnostics.add(shown, "", why);
        files_.erase(file);
        return nullptr;
    }
    auto& cached = files_[file];
    // Equal text is not enough for a level: a file it includes may have changed while its own text
    // did not.
    if (cached.parsed && cached.text == text && includesUnchanged(cached.included))
        return cached.parsed;
    // includedText appends to this list, so leftovers from an earlier read would be recorded as
    // includes of this file.
    including_.clear();
    cached.parsed = isTemplate ? readTemplateText(text, shown, file.stem().string(), diagnostics)
                               : readLevelText(text, shown, diagnostics, *this);
    cached.text = cached.parsed ? std::move(text) : std::string();
    cached.included = std::move(including_);
    // Copied out first, because erasing the entry would destroy `cached`.
    auto result = cached.parsed;
    if (!result) files_.erase(file);
    return result;
}

// Parsing again yields a new pointer for a changed file and null for one that is gone or broken,
// so comparing pointers covers all these cases. It also refreshes files_, which the following
// compile then reuses.
bool FileLevelSource::unchanged(const Sources& sources) {
    Diagnostics ignored;  // a file that went bad is reported when the level is checked again
    for (const auto& [file, parsedThen] : sources)
        if (parsed(file, parsedThen->templateTree() != nullptr, ignored) != parsedThen)
            return false;
    return true;
}

std::shared_ptr<const CompiledLevel> FileLevelSource::compiled(const fs::path& file,
                                                               Diagnostics& diagnostics) {
    // Only levels that compiled are stored, so a faulty one is checked again on each request and
    // reports its errors each time.
    if (const auto it = levels_.find(file); it != levels_.end()) {
        if (unchanged(it->second.sources)) return it->second.compiled;
        levels_.erase(it);
    }
    auto level = parsed(file, false, diagnostics);
    if (!level) return nullptr;
    // Seeded with the level itself before compiling, since templateFile appends each template to
    // it. Together they become the sources that unchanged checks later.
    reading_ = {{file, level}};
    auto result = compileLevel(std::move(level), *this, diagnostics);
    if (result) levels_[file] = {result, std::move(reading_)};
    reading_.clear();
    return result;
}

std::shared_ptr<const ParsedFile> FileLevelSource::templateFile(const std::string& name,
                                                                Diagnostics& diagnostics,
                                                                bool& missing) {
    const fs::path file = assetsDir_ / "templates" / (name + ".json");
    auto result = parsed(file, true, diagnostics, &missing);
    // Recorded even when the parse came from the cache, because the level depends on the template
    // either way.
    if (result) reading_.emplace_back(file, result);
    return result;
}

std::string FileLevelSource::templateFileDisplay(const std::string& name) const {
    return display(assetsDir_ / "templates" / (name + ".json"));
}

std::string FileLevelSource::includedDisplay(const std::string& name) const {
    return display(assetsDir_ / "levels" / name);
}

bool FileLevelSource::includedText(const std::string& name, std::string& text, std::string& why) {
    const fs::path file = assetsDir_ / "levels" / name;
    std::error_code ec;
    // The name is checked to stay below the folder; a link must not lead out of it either.
    const fs::path folder = fs::weakly_canonical(assetsDir_ / "levels", ec);
    // weakly_canonical resolves links but accepts a path that does not exist, so a mistyped name
    // gets as far as the "no such file" message.
    const fs::path real = fs::weakly_canonical(file, ec);
    const fs::path inside = real.lexically_relative(folder);
    if (ec || inside.empty() || *inside.begin() == "..") {
        why = "it leads outside " + shownRoot_ + "/levels/";
        return false;
    }
    if (!fs::is_regular_file(real, ec)) {
        why = "there is no such file";
        return false;
    }
    why = readFile(real, text);
    if (!why.empty()) return false;
    // Keeps the unresolved path, so a link that later points elsewhere is followed anew by
    // includesUnchanged. Files included by included files land here too.
    including_.emplace_back(file, text);
    return true;
}

bool FileLevelSource::includesUnchanged(const Included& included) {
    for (const auto& [file, textThen] : included) {
        std::string text;
        if (!readFile(file, text).empty() || text != textThen) return false;
    }
    return true;
}

}  // namespace platform::levelfile
