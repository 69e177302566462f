#pragma once
// What a level or template file says, once read and checked for form: plain immutable data,
// parsed once per file and kept while the file stays the same. Script fields stay JSON here:
// their kinds are known only from each script's own declaration (see compiler.h).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/parts.h"
#include "platform/core/ui_element.h"
#include "platform/levelfile/json_text.h"

namespace platform::levelfile {

struct ScriptDesc {
    std::string className;
    bool enabled = true;
    Json fields = Json::object();
    std::string pointer;  // of the script's entry, e.g. "/objects/0/scripts/1"
};

// A renderer's material: its own settings, or a copy of a material the level names.
struct MaterialUse {
    std::optional<platform::Material> own;
    std::string name;  // of the level's material when `own` is empty
    std::string pointer;
};

struct RendererDesc {
    std::string mesh = "box";
    bool visible = true;
    bool castShadows = true;
    std::optional<MaterialUse> material;
};

struct AudioDesc {
    std::string clip;
    bool loop = false;
    float volume = 1;
    bool playOnAwake = true;
    bool oneShot = false;
};

// A script operation a slider calls when its value changes: "@/Player#Mover.OnValueChanged".
struct MethodLink {
    std::string reference;
    std::string pointer;
};

struct UiDesc {
    platform::UiElement::Control control;
    platform::RectLayout layout;
    bool blocksPointer = false;
    std::vector<MethodLink> onValueChanged;  // sliders only
};

struct ObjectDesc {
    std::string name;
    std::string tag = "Untagged";
    bool active = true;
    bool surviveLoads = false;
    platform::Vec3 position{};  // world for top-level objects, local for children
    platform::Vec3 rotation{};  // Euler degrees, same rule
    platform::Vec3 scale{1, 1, 1};
    std::optional<platform::Collider> collider;
    std::optional<RendererDesc> renderer;
    std::optional<platform::Camera> camera;
    std::optional<platform::Light> light;
    std::optional<AudioDesc> audio;
    std::optional<UiDesc> ui;
    std::vector<ScriptDesc> scripts;
    int parent = -1;
    std::vector<int> children;
    std::string pointer;
};

// Objects in level order: depth first, in file order. A template's root is objects[0].
struct ObjectTree {
    std::vector<ObjectDesc> objects;
    std::vector<int> roots;
    std::string pointer;  // where the tree starts: "/objects", "/templates/NAME" or ""
};

struct EnvironmentDesc {
    platform::Engine::Environment settings;  // its sky stays empty; `sky` names it
    std::string sky;
    std::string skyPointer;
};

struct LevelDesc {
    std::string name;
    std::map<std::string, platform::Material, std::less<>> materials;
    EnvironmentDesc environment;
    std::map<std::string, ObjectTree, std::less<>> templates;
    ObjectTree objects;
};

class Origins;

// One file as read: a level, or a template (a single object tree).
struct ParsedFile {
    std::string display;  // how messages name the file
    // For a level that includes others: where each part of it was written (level_include.h).
    std::shared_ptr<const Origins> origins;
    std::variant<LevelDesc, ObjectTree> content;
    const LevelDesc* level() const { return std::get_if<LevelDesc>(&content); }
    const ObjectTree* templateTree() const { return std::get_if<ObjectTree>(&content); }
};

}  // namespace platform::levelfile
