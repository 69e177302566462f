#pragma once
// The game-wide settings that live outside the levels: the rewarded-video service's game id, its
// test mode, the graphics quality level and the size each quality draws its 3D picture at. The
// shipped assets/settings.json holds the defaults; the player's <saveDir>/settings.json overrides
// them key by key.
//
// A bad file or key is logged (naming the file and what is wrong) and the defaults stand in for
// what is bad. Loading never writes: the player's file is rewritten only when a setting changes,
// and then atomically (a temporary file renamed over it). Keys this version does not know are
// kept in the file.
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "platform/services/quality_levels.h"

namespace platform {

class Settings {
public:
    static constexpr std::string_view kFileName = "settings.json";

    // Memory only: nothing is read or written. The game id is empty until set.
    Settings() = default;
    static Settings load(const std::filesystem::path& defaultsFile,
                         const std::filesystem::path& saveDir);

    const std::string& gameId() const { return gameId_; }
    bool testMode() const { return testMode_; }
    const std::string& quality() const { return quality_; }
    int qualityLevel() const;
    // Read from the files only ("resolution": {"Medium": {"scale": 0.5, "atLeast": 540}, ...});
    // a player's file that names them keeps them on every write.
    const ResolutionScales& resolutionScales() const { return resolution_; }

    // A changed value is written at once; a refused one (logged) changes nothing and gives false.
    bool setGameId(const std::string& gameId);
    bool setTestMode(bool on);
    bool setQuality(const std::string& name);
    bool setQualityLevel(int level);

    // Writes every setting now; false (logged) when the file cannot be written.
    bool save() const;
    const std::filesystem::path& file() const { return file_; }

private:
    void readFile(const std::filesystem::path& path, bool isDefaults);
    void readResolution(const std::filesystem::path& path, const nlohmann::json& value);
    bool writeIfChanged(bool changed) const { return !changed || save(); }

    std::filesystem::path file_;  // empty: memory only
    std::string gameId_;
    bool testMode_ = true;  // a build without its settings shows test videos, never live ones
    std::string quality_{kQualityNames[kDefaultQualityLevel]};
    ResolutionScales resolution_ = kDefaultResolutionScales;
    std::string unknownKeys_ = "{}";  // JSON object of keys kept for the next write
};

}  // namespace platform
