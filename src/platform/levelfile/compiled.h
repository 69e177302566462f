#pragma once
// A level after checking: every script field turned into a value of its declared kind, every
// reference resolved to the object, script, template or material it names. Building from this
// needs no more look-ups by path or name checks.
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/levelfile/description.h"

namespace platform::levelfile {

// Which objects an object reference counts in: the level's, or those of the copy being made.
enum class Scope { Level, Copy };

struct ObjectTarget {
    Scope scope = Scope::Level;
    int index = -1;  // in that tree; -1 is the empty reference (null)
};

struct ScriptTarget {
    ObjectTarget object;
    std::string className;
    int ordinal = 1;
};

struct TemplateTarget {
    int index = -1;  // in CompiledLevel::templates
};

struct MaterialTarget {
    std::string name;  // of a level material; empty is the empty reference
};

using BoundValue =
    std::variant<int, float, bool, std::string, ObjectTarget, ScriptTarget, TemplateTarget,
                 MaterialTarget, std::vector<ObjectTarget>, std::vector<TemplateTarget>,
                 std::vector<MaterialTarget>, std::vector<float>>;

struct BoundField {
    std::string name;
    BoundValue value;
};

// A slider's value-changed event wired to a script's operation.
struct MethodBinding {
    int slider;  // object index in the tree
    ScriptTarget target;
    std::string method;
};

struct CompiledTree {
    const ObjectTree* tree = nullptr;
    // The fields of each script, in level order (objects in order, each object's scripts in order).
    std::vector<std::vector<BoundField>> fields;
    std::vector<MethodBinding> methods;
};

struct CompiledTemplate {
    std::string name;
    CompiledTree tree;
};

struct CompiledLevel {
    // The files everything here points into: the level's, then each template file it uses.
    std::vector<std::shared_ptr<const ParsedFile>> sources;
    const LevelDesc* level = nullptr;
    CompiledTree objects;
    std::vector<CompiledTemplate> templates;
};

}  // namespace platform::levelfile
