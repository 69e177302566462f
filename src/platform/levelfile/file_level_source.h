#pragma once
// Levels and templates from the game's asset folder:
//   ASSETS/levels/NN-name.json     level NN (two digits)
//   ASSETS/templates/NAME.json     the template "template:NAME"
// Each level is read and checked whole, with every template it uses, before anything changes in
// the engine. Parsed files and checked levels are kept and reused while the files stay the same.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine.h"
#include "platform/levelfile/compiled.h"
#include "platform/levelfile/compiler.h"
#include "platform/levelfile/level_include.h"

namespace platform::levelfile {

class FileLevelSource final : public platform::LevelSource,
                              private TemplateFiles,
                              private IncludedFiles {
public:
    explicit FileLevelSource(std::filesystem::path assetsDir);
    ~FileLevelSource() override;

    int levelCount() const override;
    std::unique_ptr<Plan> prepare(int index, std::string& error) override;
    // Level `index` as checked, ready to build; nullptr with `error` set when it cannot be.
    std::shared_ptr<const CompiledLevel> compiledLevel(int index, std::string& error);

    // `file` stands in as level `index` from now on (scenarios open a test level this way).
    void overrideLevel(int index, std::filesystem::path file);
    // Checks a level given as text, named `name` in messages, with templates from the assets
    // folder. The same checks as prepare(); nothing is cached.
    std::unique_ptr<Plan> prepareText(std::string_view text, const std::string& name,
                                      std::string& error);
    std::shared_ptr<const CompiledLevel> compiledText(std::string_view text,
                                                      const std::string& name, std::string& error);
    // Only the verdict: empty when the level is sound, otherwise the errors.
    std::string checkText(std::string_view text, const std::string& name);

private:
    // Files a level included, with their text when it was read.
    using Included = std::vector<std::pair<std::filesystem::path, std::string>>;
    struct CachedFile {
        std::string text;
        std::shared_ptr<const ParsedFile> parsed;
        Included included;
    };
    // The files a checked level was made from, as parsed then: it stays good while they do.
    using Sources =
        std::vector<std::pair<std::filesystem::path, std::shared_ptr<const ParsedFile>>>;
    struct CachedLevel {
        std::shared_ptr<const CompiledLevel> compiled;
        Sources sources;
    };

    void scanLevels();
    bool unchanged(const Sources& sources);
    std::string display(const std::filesystem::path& file) const;
    // The file of level `index`, or an empty path with `error` set.
    std::filesystem::path levelFile(int index, std::string& error) const;
    // The file's text into `text`; empty, or why it cannot be read.
    static std::string readFile(const std::filesystem::path& file, std::string& text);
    // The parsed file, reused while its text is unchanged.
    std::shared_ptr<const ParsedFile> parsed(const std::filesystem::path& file, bool isTemplate,
                                             Diagnostics& diagnostics, bool* missing = nullptr);
    std::shared_ptr<const CompiledLevel> compiled(const std::filesystem::path& file,
                                                  Diagnostics& diagnostics);

    std::shared_ptr<const ParsedFile> templateFile(const std::string& name,
                                                   Diagnostics& diagnostics,
                                                   bool& missing) override;
    std::string templateFileDisplay(const std::string& name) const override;
    std::string includedDisplay(const std::string& name) const override;
    bool includedText(const std::string& name, std::string& text, std::string& why) override;
    static bool includesUnchanged(const Included& included);

    std::filesystem::path assetsDir_;
    std::string shownRoot_;  // how messages name the asset folder, e.g. "assets"
    std::map<int, std::vector<std::filesystem::path>> levelFiles_;
    std::map<int, std::filesystem::path> overrides_;
    std::map<std::filesystem::path, CachedFile> files_;
    std::map<std::filesystem::path, CachedLevel> levels_;
    Sources reading_;     // the files the level being checked has used so far
    Included including_;  // the files the level being read has included so far
};

}  // namespace platform::levelfile
