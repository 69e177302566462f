// The lagoon, black-hole and cyber run levels are the default map's run with their own looks,
// their own scenery and their timed events: every other object, script, field, collider and
// template is level 1's, so a change to level 1 that is not carried over to the other maps is
// caught here.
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

// What a map may swap for scenery of its own: the templates the scenery spawner draws from, and
// what the start's scenery shows.
const std::regex kSceneryCars("^/objects/SceneryMover/scripts/[0-9]+/fields/cars/[0-9]+$");
const std::regex kStartSceneryParts("^/objects/StartScenery/children$");

bool isSceneryTemplate(const json& v) {
    return v.is_string() && v.get<std::string>().rfind("template:scenery-", 0) == 0;
}

// Parts that are only seen: placed shapes and scenery models, no scripts, volumes, lights or
// anything else that could act or be touched.
bool isSceneryOnly(const json& part) {
    static const std::vector<std::string> kSeen = {"name", "position", "rotation", "scale",
                                                   "mesh", "material", "active",   "children"};
    static const std::vector<std::string> kPrimitives = {"box",  "sphere", "cylinder", "capsule",
                                                         "cone", "plane",  "torus",    "quad"};
    if (!part.is_object()) return false;
    for (const auto& [key, value] : part.items())
        if (std::find(kSeen.begin(), kSeen.end(), key) == kSeen.end()) return false;
    if (part.contains("mesh")) {
        if (!part["mesh"].is_string()) return false;
        const std::string mesh = part["mesh"].get<std::string>();
        const bool primitive =
            std::find(kPrimitives.begin(), kPrimitives.end(), mesh) != kPrimitives.end();
        if (!primitive && mesh.rfind("scenery-", 0) != 0) return false;
    }
    if (!part.contains("children")) return true;
    if (!part["children"].is_array()) return false;
    return std::all_of(part["children"].begin(), part["children"].end(), isSceneryOnly);
}

bool isSceneryAllowed(const std::string& path, const json& base, const json& map) {
    if (std::regex_match(path, kSceneryCars))
        return isSceneryTemplate(base) && isSceneryTemplate(map);
    if (std::regex_match(path, kStartSceneryParts))
        return map.is_array() && std::all_of(map.begin(), map.end(), isSceneryOnly);
    return false;
}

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
    if (std::regex_match(path, kMapLooks) || isSceneryAllowed(path, base, map)) return;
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

std::vector<std::string> differencesOf(const json& base, const json& map) {
    std::vector<std::string> out;
    collectDifferences(base, map, "", out);
    return out;
}

// A small run level: the scenery spawner beside another spawner, and a start scenery object.
const json kBase = json::parse(R"({"objects": [
  {"name": "SceneryMover", "scripts": [
    {"class": "spawnmoving"},
    {"class": "spawnspawning", "fields": {"cars": ["template:scenery-grove", "template:scenery-rocks"]}}]},
  {"name": "HazardSpawner", "scripts": [
    {"class": "Spawner2", "fields": {"cars": ["template:obstacle-crate"], "delayTimer": 0.75}}]},
  {"name": "StartScenery", "position": [3.5, -1, 4], "collider": {"sphere": 0.5, "center": [0, -2, 0]},
   "children": [{"name": "Right", "position": [8, 1.5, 0], "mesh": "cone"}]}
]})");

struct SceneryCase {
    const char* name;
    const char* pointer;  // where the map differs from the base
    const char* value;    // what it holds there
    bool allowed;
};

class ScenerySwap : public ::testing::TestWithParam<SceneryCase> {};

TEST_P(ScenerySwap, IsAllowedOnlyForSceneryThatCannotAct) {
    json map = kBase;
    map[json::json_pointer(GetParam().pointer)] = json::parse(GetParam().value);
    const auto found = differencesOf(kBase, map);
    std::string listed;
    for (const auto& d : found) listed += "\n  " + d;
    EXPECT_EQ(found.empty(), GetParam().allowed) << listed;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScenerySwap,
    ::testing::Values(
        SceneryCase{"AnotherSceneryTemplate", "/objects/0/scripts/1/fields/cars/1",
                    R"("template:scenery-palms")", true},
        SceneryCase{"StartSceneryAsAModel", "/objects/2/children",
                    R"([{"name": "Scenery", "mesh": "scenery-palms"}])", true},
        SceneryCase{
            "StartSceneryOfShapes", "/objects/2/children",
            R"([{"name": "Isle", "position": [8, 0, 0], "scale": [5, 0.2, 4], "mesh": "cylinder",
                         "material": {"color": [0.9, 0.8, 0.6, 1]},
                         "children": [{"name": "Palm", "mesh": "cone", "active": false}]}])",
            true},
        SceneryCase{"AnObstacleAmongTheScenery", "/objects/0/scripts/1/fields/cars/1",
                    R"("template:obstacle-crate")", false},
        SceneryCase{"SceneryAmongTheObstacles", "/objects/1/scripts/0/fields/cars/0",
                    R"("template:scenery-palms")", false},
        SceneryCase{"AnotherSpawnerField", "/objects/1/scripts/0/fields/delayTimer", "0.5", false},
        SceneryCase{"AnotherSceneryScript", "/objects/0/scripts/1/class", R"("Spawner")", false},
        SceneryCase{"AColliderOnTheStartScenery", "/objects/2/children",
                    R"([{"name": "Right", "mesh": "cone", "collider": {"sphere": 1}}])", false},
        SceneryCase{
            "AScriptDeepInTheStartScenery", "/objects/2/children",
            R"([{"name": "Right", "children": [{"name": "Spin", "scripts": [{"class": "rotation1"}]}]}])",
            false},
        SceneryCase{"AnObstacleModelAtTheStart", "/objects/2/children",
                    R"([{"name": "Right", "mesh": "obstacle-crate"}])", false},
        SceneryCase{"TheStartSceneryMoved", "/objects/2/position", "[0, -1, 4]", false},
        SceneryCase{"TheStartSceneryWithoutItsVolume", "/objects/2/collider", "null", false}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// Scenery a map names, by its templates' files: each is swept away like the scenery it replaces
// (the sweepers' sphere below it, gone after its time at the latest) and holds nothing that the
// runner could touch.
TEST(MapScenery, EveryTemplateAMapNamesIsSweptSceneryWithNothingToTouch) {
    const auto templateFile = [](const std::string& name) {
        std::ifstream in(kLevels.parent_path() / "templates" / (name + ".json"));
        std::stringstream text;
        text << in.rdbuf();
        return json::parse(text.str(), nullptr, false, /*ignore_comments=*/true);
    };
    const json reference = templateFile("scenery-grove");
    std::vector<std::string> named;
    for (const char* file : {"03-lagoon.json", "04-black-hole.json", "06-cyber.json"}) {
        const json level = readLevel(file);
        for (const auto& o : level["objects"]) {
            const std::string name = o.value("name", "");
            if (name == "SceneryMover")
                for (const auto& script : o["scripts"])
                    if (script.value("class", "") == "spawnspawning")
                        for (const auto& car : script["fields"]["cars"])
                            named.push_back(
                                car.get<std::string>().substr(std::string("template:").size()));
            if (name == "StartScenery")
                for (const auto& part : o["children"])
                    if (part.value("mesh", "").rfind("scenery-", 0) == 0)
                        named.push_back(part["mesh"].get<std::string>());
        }
    }
    ASSERT_FALSE(named.empty());
    for (const auto& name : named) {
        const json t = templateFile(name);
        ASSERT_TRUE(t.is_object()) << name << " cannot be read";
        EXPECT_EQ(t.value("collider", json()), reference["collider"]) << name;
        EXPECT_EQ(t.value("scripts", json()), reference["scripts"]) << name;
        const json children = t.value("children", json::array());
        std::vector<const json*> parts;
        for (const auto& c : children) parts.push_back(&c);
        while (!parts.empty()) {
            const json& part = *parts.back();
            parts.pop_back();
            EXPECT_FALSE(part.contains("collider")) << name << ": " << part.value("name", "");
            if (part.contains("children"))
                for (const auto& c : part["children"]) parts.push_back(&c);
        }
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
