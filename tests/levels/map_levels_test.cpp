// The four run maps are one run (assets/levels/shared/run.json) that each map file includes. A
// map file may change the run's looks (sky, light, ground, materials, badge, music), swap its
// scenery and add its timed events (docs/timed-events.md): nothing that steers, scores, spawns
// what kills or pays, or ends the run. This checks what the map files hold, and what makes each
// map its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/levelfile/file_level_source.h"

namespace levels_test {
namespace {

using nlohmann::json;

const std::filesystem::path kAssets = std::filesystem::path(DRIFT_SOURCE_DIR) / "assets";
const std::vector<const char*> kMaps = {"01-run.json", "03-lagoon.json", "04-black-hole.json",
                                        "06-cyber.json"};

json readLevel(const std::string& file) {
    std::ifstream in(kAssets / "levels" / file);
    std::stringstream text;
    text << in.rdbuf();
    return json::parse(text.str(), nullptr, true, /*ignore_comments=*/true);
}

// What a map may change of the shared run: its light's colour, the ground's look, the map's name
// on the HUD, its music and ambience. Each is a change's object (or script) and the place in it.
const std::regex kLooks(
    "^@/Sun/light/color(/.*)?$"
    "|^@/Ground/material(/.*)?$"
    "|^@/Hud/LevelBadge#langtext/fields/key$"
    "|^@/Music/(Track[0-9]+|Ambient)/audio/clip$");
// The scenery spawner's list: scenery templates only.
const std::regex kSceneryCars("^@/SceneryMover#spawnspawning/fields/cars$");
// What a map may add for its timed events: the phases' parts on the runner, the volumes that
// knock chasers out, the phases' and waves' rigs, and the homing chaser's template (it names the
// runner, so it lives in the level).
const std::regex kEventObjects(
    "^@/RunnerRig/PhaseParts$"
    "|^@/RunnerRig/SafePlatform/EnemyBreaker$"
    "|^@/RunnerRig/Flyer/Ram$"
    "|^@/RocketFlyer/Crusher$"
    "|^@/(PhaseRig|WaveRig)$");
const std::set<std::string> kEventTemplates = {"Stalker"};
// Where a map puts its own scenery at the start.
const std::regex kStartScenery(R"(^@/StartScenery(\[[0-9]+\])?$)");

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

// Every place a change writes: "@/Sun" + {"light": {"color": ...}} is "@/Sun/light/color".
void changedPlaces(const json& patch, const std::string& at,
                   std::vector<std::pair<std::string, const json*>>& out) {
    if (!patch.is_object() || patch.empty()) {
        out.emplace_back(at, &patch);
        return;
    }
    for (const auto& [key, value] : patch.items()) changedPlaces(value, at + "/" + key, out);
}

// What a map file holds beyond its looks, scenery and events; empty for a sound map.
std::vector<std::string> departures(const json& map) {
    std::vector<std::string> out;
    for (const auto& [key, value] : map.items()) {
        if (key == "include") {
            if (value != "shared/run.json") out.push_back("includes " + value.dump());
        } else if (key == "templates") {
            for (const auto& [name, t] : value.items())
                if (!kEventTemplates.count(name)) out.push_back("template " + name);
        } else if (key == "change") {
            for (const auto& [target, patch] : value.items()) {
                std::vector<std::pair<std::string, const json*>> places;
                changedPlaces(patch, target, places);
                for (const auto& [place, v] : places) {
                    const bool scenery = std::regex_match(place, kSceneryCars) && v->is_array() &&
                                         std::all_of(v->begin(), v->end(), isSceneryTemplate);
                    if (!scenery && !std::regex_match(place, kLooks))
                        out.push_back("changes " + place);
                }
            }
        } else if (key == "add" || key == "objects") {
            const auto addedTo = [&](const std::string& parent, const json& children) {
                for (const auto& child : children) {
                    const std::string at = parent + "/" + child.value("name", "?");
                    const bool scenery =
                        std::regex_match(parent, kStartScenery) && isSceneryOnly(child);
                    if (!scenery && !std::regex_match(at, kEventObjects))
                        out.push_back("adds " + at);
                }
            };
            if (key == "objects")
                addedTo("@", value);
            else
                for (const auto& [parent, children] : value.items()) addedTo(parent, children);
        } else if (key != "name" && key != "materials" && key != "environment") {
            out.push_back("holds " + key);
        }
    }
    if (!map.contains("include")) out.push_back("includes nothing");
    return out;
}

std::string listed(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& d : items) out += "\n  " + d;
    return out;
}

struct MapFileCase {
    const char* name;
    const char* edits;  // what the map file holds beside its include
    bool allowed;
};

class MapFile : public ::testing::TestWithParam<MapFileCase> {};

TEST_P(MapFile, MayChangeOnlyLooksSceneryAndEvents) {
    json map = json::parse(GetParam().edits);
    map["include"] = "shared/run.json";
    const auto found = departures(map);
    EXPECT_EQ(found.empty(), GetParam().allowed) << listed(found);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MapFile,
    ::testing::Values(
        MapFileCase{"ItsOwnSkyAndLight",
                    R"({"materials": {"sky": {"shader": "Sky/Gradient"}},
                        "environment": {"sky": "material:sky"},
                        "change": {"@/Sun": {"light": {"color": [1, 0.9, 0.8, 1]}}}})",
                    true},
        MapFileCase{"TheSunBrighter", R"({"change": {"@/Sun": {"light": {"intensity": 3}}}})",
                    false},
        MapFileCase{"ItsOwnSceneryTemplates",
                    R"({"change": {"@/SceneryMover#spawnspawning": {"fields": {"cars":
                          ["template:scenery-palms", "template:scenery-beach"]}}}})",
                    true},
        MapFileCase{"AnObstacleAmongTheScenery",
                    R"({"change": {"@/SceneryMover#spawnspawning": {"fields": {"cars":
                          ["template:scenery-palms", "template:obstacle-crate"]}}}})",
                    false},
        MapFileCase{"AnotherSpawnerField",
                    R"({"change": {"@/HazardSpawner#Spawner2": {"fields": {"delayTimer": 0.5}}}})",
                    false},
        MapFileCase{"AnotherSceneryScript",
                    R"({"change": {"@/SceneryMover#spawnspawning": {"class": "Spawner"}}})", false},
        MapFileCase{
            "StartSceneryAsAModel",
            R"({"add": {"@/StartScenery[2]": [{"name": "Scenery", "mesh": "scenery-palms"}]}})",
            true},
        MapFileCase{"StartSceneryOfShapes",
                    R"({"add": {"@/StartScenery": [{"name": "Isle", "position": [8, 0, 0],
                          "scale": [5, 0.2, 4], "mesh": "cylinder",
                          "material": {"color": [0.9, 0.8, 0.6, 1]},
                          "children": [{"name": "Palm", "mesh": "cone", "active": false}]}]}})",
                    true},
        MapFileCase{"AColliderOnTheStartScenery",
                    R"({"add": {"@/StartScenery": [{"name": "Right", "mesh": "cone",
                          "collider": {"sphere": 1}}]}})",
                    false},
        MapFileCase{"AScriptDeepInTheStartScenery",
                    R"({"add": {"@/StartScenery": [{"name": "Right", "children": [
                          {"name": "Spin", "scripts": [{"class": "rotation1"}]}]}]}})",
                    false},
        MapFileCase{"AnObstacleModelAtTheStart",
                    R"({"add": {"@/StartScenery": [{"name": "Right", "mesh": "obstacle-crate"}]}})",
                    false},
        MapFileCase{"SceneryElsewhere",
                    R"({"add": {"@/RunnerRig": [{"name": "Scenery", "mesh": "scenery-palms"}]}})",
                    false},
        MapFileCase{"TheStartSceneryMoved",
                    R"({"change": {"@/StartScenery": {"position": [0, -1, 4]}}})", false},
        MapFileCase{"TheStartSceneryWithoutItsVolume",
                    R"({"change": {"@/StartScenery": {"collider": null}}})", false},
        MapFileCase{"ItsEvents",
                    R"({"templates": {"Stalker": {"tag": "enemy"}},
                        "add": {"@/RunnerRig": [{"name": "PhaseParts"}],
                                "@/RocketFlyer": [{"name": "Crusher"}]},
                        "objects": [{"name": "PhaseRig"}, {"name": "WaveRig"}]})",
                    true},
        MapFileCase{"AnotherTopObject", R"({"objects": [{"name": "Magnet"}]})", false},
        MapFileCase{"AnotherTemplate", R"({"templates": {"coin": {"tag": "coin"}}})", false},
        MapFileCase{"SomethingTakenOut", R"({"remove": ["@/Hud/Timer"]})", false}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

class MapRunLevel : public ::testing::TestWithParam<const char*> {};

TEST_P(MapRunLevel, HoldsOnlyItsLooksSceneryAndEvents) {
    const auto found = departures(readLevel(GetParam()));
    EXPECT_TRUE(found.empty()) << GetParam() << " changes the shared run:" << listed(found);
}

INSTANTIATE_TEST_SUITE_P(Maps, MapRunLevel, ::testing::ValuesIn(kMaps));

// Each map has a sky, light, ground, badge and music of its own.
TEST(MapLooks, NoTwoMapsLookAlike) {
    for (std::size_t a = 0; a < kMaps.size(); ++a)
        for (std::size_t b = a + 1; b < kMaps.size(); ++b) {
            const json first = readLevel(kMaps[a]), second = readLevel(kMaps[b]);
            EXPECT_NE(first.value("environment", json()), second.value("environment", json()))
                << kMaps[a] << " and " << kMaps[b];
            for (const char* look : {"@/Sun", "@/Ground", "@/Hud/LevelBadge#langtext",
                                     "@/Music/Track1", "@/Music/Ambient"}) {
                const json mine = first.value("change", json::object()).value(look, json());
                const json theirs = second.value("change", json::object()).value(look, json());
                EXPECT_TRUE(mine.is_object()) << kMaps[a] << " has no " << look << " of its own";
                EXPECT_NE(mine, theirs) << look << ": " << kMaps[a] << " and " << kMaps[b];
            }
        }
}

// Scenery a map names, by its templates' files: each is swept away like the scenery it replaces
// (the sweepers' sphere below it, gone after its time at the latest) and holds nothing that the
// runner could touch.
TEST(MapScenery, EveryTemplateAMapNamesIsSweptSceneryWithNothingToTouch) {
    const auto templateFile = [](const std::string& name) {
        std::ifstream in(kAssets / "templates" / (name + ".json"));
        std::stringstream text;
        text << in.rdbuf();
        return json::parse(text.str(), nullptr, false, /*ignore_comments=*/true);
    };
    const json reference = templateFile("scenery-grove");
    std::vector<std::string> named;
    for (const char* file : kMaps) {
        const json level = readLevel(file);
        const json& cars =
            level.at("change").at("@/SceneryMover#spawnspawning").at("fields").at("cars");
        for (const auto& car : cars)
            named.push_back(car.get<std::string>().substr(std::string("template:").size()));
        const json added = level.value("add", json::object());
        for (const auto& [parent, parts] : added.items())
            if (std::regex_match(parent, kStartScenery))
                for (const auto& part : parts)
                    if (part.value("mesh", "").rfind("scenery-", 0) == 0)
                        named.push_back(part["mesh"].get<std::string>());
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

// Which map carries which events, as the levels load; the default map has none.
TEST(MapEvents, EachMapPlaysDifferently) {
    platform::levelfile::FileLevelSource source(kAssets);
    const auto carries = [&](int index, const char* rig) {
        std::string error;
        const auto level = source.compiledLevel(index, error);
        EXPECT_TRUE(level) << error;
        if (!level) return false;
        const auto& objects = level->objects.tree->objects;
        return std::any_of(objects.begin(), objects.end(),
                           [&](const auto& o) { return o.parent < 0 && o.name == rig; });
    };
    const std::vector<std::tuple<int, bool, bool>> maps = {
        {1, false, false},
        {3, true, false},
        {4, false, true},
        {6, true, true},
    };
    for (const auto& [index, phases, waves] : maps) {
        EXPECT_EQ(carries(index, "PhaseRig"), phases) << "level " << index;
        EXPECT_EQ(carries(index, "WaveRig"), waves) << "level " << index;
    }
}

}  // namespace
}  // namespace levels_test
