// The lagoon, black-hole and cyber run levels are the default map's run with their own looks and
// their timed events: every other object, script, field, collider and template is level 1's, so
// a change to level 1 that is not carried over to the other maps is caught here.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace levels_test {
namespace {

using nlohmann::json;

const std::filesystem::path kLevels = std::filesystem::path(DRIFT_SOURCE_DIR) / "assets" / "levels";

json readLevel(const std::string& file) {
    std::ifstream in(kLevels / file);
    std::stringstream text;
    text << in.rdbuf();
    return json::parse(text.str(), nullptr, true, /*ignore_comments=*/true);
}

// What a map may change: its sky and light, the ground's colour, the map's name on the HUD and
// its music and ambience. Paths name objects by their "name", as in the level file.
const std::regex kMapLooks(
    "^/(name|materials|environment)(/.*)?$"
    "|^/objects/Sun/light/color(/.*)?$"
    "|^/objects/Ground/material(/.*)?$"
    "|^/objects/Hud/children/LevelBadge/scripts/0/fields/key$"
    "|^/objects/Music/children/(Track[0-9]+|Ambient)/audio/clip$");

// What a map may add for its timed events (docs/timed-events.md): the phases' and the waves'
// rigs, the phases' parts on the runner, the volumes that knock chasers out, and the homing
// chaser's template (it names the runner, so it lives in the level). Only at the end of a list,
// so that everything of level 1 stays where it is.
const std::regex kEventObjects(
    "^/objects/(PhaseRig|WaveRig)$"
    "|^/objects/RunnerRig/children/PhaseParts$"
    "|^/objects/RunnerRig/children/SafePlatform/children/EnemyBreaker$"
    "|^/objects/RunnerRig/children/Flyer/children/Ram$"
    "|^/objects/RocketFlyer/children/Crusher$"
    "|^/templates/Stalker$");

std::string step(const json& item, std::size_t index) {
    if (item.is_object() && item.contains("name") && item["name"].is_string())
        return item["name"].get<std::string>();
    return std::to_string(index);
}

void collectDifferences(const json& base, const json& map, const std::string& path,
                        std::vector<std::string>& out);

void collectObjectDifferences(const json& base, const json& map, const std::string& path,
                              std::vector<std::string>& out) {
    for (const auto& [key, value] : base.items()) {
        const std::string at = path + "/" + key;
        if (map.contains(key))
            collectDifferences(value, map[key], at, out);
        else if (!std::regex_match(at, kMapLooks))
            out.push_back(at + " missing");
    }
    for (const auto& [key, value] : map.items()) {
        const std::string at = path + "/" + key;
        if (!base.contains(key) && !std::regex_match(at, kMapLooks) &&
            !std::regex_match(at, kEventObjects))
            out.push_back(at + " added");
    }
}

void collectDifferences(const json& base, const json& map, const std::string& path,
                        std::vector<std::string>& out) {
    if (std::regex_match(path, kMapLooks)) return;
    const bool sameType = base.type() == map.type();
    if (sameType && base.is_object()) {
        collectObjectDifferences(base, map, path, out);
    } else if (sameType && base.is_array()) {
        if (base.size() > map.size())
            out.push_back(path + ": " + std::to_string(base.size()) + " items -> " +
                          std::to_string(map.size()));
        for (std::size_t i = 0; i < std::min(base.size(), map.size()); ++i)
            collectDifferences(base[i], map[i], path + "/" + step(base[i], i), out);
        for (std::size_t i = base.size(); i < map.size(); ++i) {
            const std::string at = path + "/" + step(map[i], i);
            if (!std::regex_match(at, kEventObjects)) out.push_back(at + " added");
        }
    } else if (base != map) {
        out.push_back(path + ": " + base.dump() + " -> " + map.dump());
    }
}

class MapRunLevel : public ::testing::TestWithParam<const char*> {};

TEST_P(MapRunLevel, DiffersFromTheDefaultRunOnlyInItsLooks) {
    std::vector<std::string> differences;
    collectDifferences(readLevel("01-run.json"), readLevel(GetParam()), "", differences);
    std::string listed;
    for (const auto& d : differences) listed += "\n  " + d;
    EXPECT_TRUE(differences.empty()) << GetParam() << " departs from 01-run.json:" << listed;
}

TEST_P(MapRunLevel, HasLooksOfItsOwn) {
    const json base = readLevel("01-run.json");
    const json map = readLevel(GetParam());
    EXPECT_NE(base["environment"], map["environment"]);
    EXPECT_NE(base["objects"], map["objects"]) << "the same ground, light, badge and music";
}

// Which map carries which events; the default map has none.
TEST(MapEvents, EachMapPlaysDifferently) {
    const auto names = [](const json& level) {
        std::vector<std::string> out;
        for (const auto& o : level["objects"]) out.push_back(o["name"].get<std::string>());
        return out;
    };
    const auto carries = [&](const char* file, const char* rig) {
        const auto all = names(readLevel(file));
        return std::find(all.begin(), all.end(), rig) != all.end();
    };
    const std::vector<std::tuple<const char*, bool, bool>> maps = {
        {"01-run.json", false, false},
        {"03-lagoon.json", true, false},
        {"04-black-hole.json", false, true},
        {"06-cyber.json", true, true},
    };
    for (const auto& [file, phases, waves] : maps) {
        EXPECT_EQ(carries(file, "PhaseRig"), phases) << file;
        EXPECT_EQ(carries(file, "WaveRig"), waves) << file;
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, MapRunLevel,
                         ::testing::Values("03-lagoon.json", "04-black-hole.json",
                                           "06-cyber.json"));

}  // namespace
}  // namespace levels_test
