#pragma once
// A level after checking: every script field turned into a value of its declared kind, every
// reference resolved to the object, script, template or material it names. Building from this
// needs no more look-ups by path or name checks.
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/core/fields.h"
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

// What the check leaves of a field of kind T: the value itself, or the target of a reference.
template <class T>
struct CompiledKind {
    using type = T;
};
template <>
struct CompiledKind<platform::ObjectRef> {
    using type = ObjectTarget;
};
template <>
struct CompiledKind<platform::ButtonRef> {
    using type = ObjectTarget;
};
template <>
struct CompiledKind<platform::LabelRef> {
    using type = ObjectTarget;
};
template <>
struct CompiledKind<platform::TemplateRef> {
    using type = TemplateTarget;
};
template <>
struct CompiledKind<platform::MaterialRef> {
    using type = MaterialTarget;
};
template <>
struct CompiledKind<platform::AnyScriptRef> {
    using type = ScriptTarget;
};
template <class T>
struct CompiledKind<std::vector<T>> {
    using type = std::vector<typename CompiledKind<T>::type>;
};
template <class T>
using Compiled = typename CompiledKind<T>::type;

namespace detail {
// A variant of the types given, each once, in the order first seen.
template <class Variant, class... Ts>
struct UniqueVariant {
    using type = Variant;
};
template <class... Seen, class T, class... Rest>
struct UniqueVariant<std::variant<Seen...>, T, Rest...>
    : std::conditional_t<(std::is_same_v<T, Seen> || ...),
                         UniqueVariant<std::variant<Seen...>, Rest...>,
                         UniqueVariant<std::variant<Seen..., T>, Rest...>> {};

template <class... Kinds>
using CompiledOfKinds = typename UniqueVariant<std::variant<>, Compiled<Kinds>...>::type;
}  // namespace detail

// A checked field value: one alternative for each compiled form of the field kinds.
using BoundValue = platform::FieldKinds::Apply<detail::CompiledOfKinds>;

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
