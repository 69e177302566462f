/*
 * Turns selector text into a Selector and later finds what it names in the level. Parsing picks
 * the kind by prefix and, for scripts, checks the class and field against the registry, using a
 * throwaway instance. Selecting asks the engine afresh on each call, so the same Selector can
 * succeed at one moment and give a reason for failing at another. Both halves read script fields
 * through FieldProbe: parsing to learn whether a field is a reference, selecting to learn what it
 * holds.
 */
#include "platform/app/headless/selector.h"

#include <cctype>
#include <charconv>
#include <concepts>
#include <type_traits>

#include "platform/core/engine.h"
#include "platform/core/script.h"
#include "platform/core/script_registry.h"

namespace platform::headless {
namespace {

constexpr std::string_view kPathPrefix = "path:";
constexpr std::string_view kTagPrefix = "tag:";
constexpr std::string_view kScriptPrefix = "script:";
constexpr int kMaxOrdinal = 1000000;

// Looks for one declared field and remembers what it refers to.
class FieldProbe final : public Fields {
public:
    explicit FieldProbe(std::string_view wanted) : wanted_(wanted) {}

    bool declared() const { return declared_; }
    bool isReference() const { return isReference_; }
    ObjectRef object() const { return object_; }
    Script* script() const { return script_; }

    // A script calls this for each field it declares. The first one with the wanted name is kept
    // and later calls do nothing. The visit picks a look overload by the member's type.
    void field(std::string_view name, FieldRef member) override {
        if (declared_ || name != wanted_) return;
        declared_ = true;
        std::visit([&](const auto* m) { look(*m); }, member);
    }

private:
    // Lists, values, templates and materials name no one object a scenario could act on.
    template <class T>
    void look(const T&) {}
    void look(const ObjectRef& ref) { reference(ref); }
    // Takes any wrapper whose object() returns an ObjectRef. Its constraint makes it win over the
    // catch-all template above, which leaves the field declared but not a reference.
    template <class T>
    requires requires(const T& ref) {
        { ref.object() } -> std::same_as<ObjectRef>;
    }
    void look(const T& ref) {
        reference(ref.object());
        // Script references also give the script itself; other wrappers leave script_ null, so the
        // caller gets just the object.
        if constexpr (std::is_base_of_v<AnyScriptRef, T>) script_ = ref.untyped();
    }
    void reference(ObjectRef ref) {
        isReference_ = true;
        object_ = ref;
    }

    std::string_view wanted_;
    bool declared_ = false;
    bool isReference_ = false;
    ObjectRef object_;
    Script* script_ = nullptr;
};

bool isClassName(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

// The whole text must be a number from 1 to kMaxOrdinal: "2" gives 2, while "", "0", "2x" and
// "1000001" give nullopt.
std::optional<int> parseOrdinal(std::string_view s) {
    int n = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (ec != std::errc{} || end != s.data() + s.size() || n < 1 || n > kMaxOrdinal)
        return std::nullopt;
    return n;
}

// Gives nullopt when the field is usable, else the problem. The class must be registered, since
// the new instance is used without a check; parseScriptSelector asks has() first.
std::optional<std::string> checkField(const std::string& className, const std::string& field) {
    const auto probeScript = ScriptRegistry::instance().create(className);
    FieldProbe probe(field);
    probeScript->fields(probe);
    if (!probe.declared()) return "script " + className + " has no field \"" + field + "\"";
    if (!probe.isReference())
        return "field " + className + "." + field + " does not refer to an object or a script";
    return std::nullopt;
}

// Cuts from the right: "Enemy#2.target" first gives the field "target", then the ordinal 2 from
// "Enemy#2", then the class "Enemy". A "#" written after the dot lands in the field name and is
// refused there.
std::variant<Selector, std::string> parseScriptSelector(Selector s, std::string_view rest) {
    const auto dot = rest.find('.');
    if (dot != std::string_view::npos) {
        s.field = std::string(rest.substr(dot + 1));
        rest = rest.substr(0, dot);
        if (!isClassName(s.field)) return "expected a field name after the \".\"";
    }
    const auto hash = rest.find('#');
    if (hash != std::string_view::npos) {
        const auto ordinal = parseOrdinal(rest.substr(hash + 1));
        if (!ordinal) return "expected a number from 1 after the \"#\"";
        s.ordinal = *ordinal;
        rest = rest.substr(0, hash);
    }
    if (!isClassName(rest)) return "expected a script class after \"script:\"";
    s.value = std::string(rest);
    if (!ScriptRegistry::instance().has(s.value)) return "there is no script class " + s.value;
    if (!s.field.empty())
        if (auto problem = checkField(s.value, s.field)) return *problem;
    return s;
}

// Counts the ordinal down on each script of the class: with 2, the first match leaves 1 and the
// second reaches 0 and is kept. The walk still visits the remaining objects, but a set found stops
// the counting. Returns null when there are too few; the pointer does not own the script.
Script* nthScript(const Engine& engine, const std::string& className, int ordinal) {
    Script* found = nullptr;
    engine.forEachObject([&](Object& o) {
        for (const auto& script : o.scripts())
            if (!found && script->className() == className && --ordinal == 0) found = script.get();
    });
    return found;
}

Selection nothing(std::string why) {
    return {std::nullopt, std::move(why)};
}

Selection selectByScript(const Engine& engine, const Selector& s) {
    Script* script = nthScript(engine, s.value, s.ordinal);
    if (!script) {
        const std::string which =
            s.ordinal == 1 ? "no script " : "no script #" + std::to_string(s.ordinal) + " ";
        return nothing(which + s.value + " in the level");
    }
    if (s.field.empty()) return {Selected{&script->object(), script}, {}};
    FieldProbe probe(s.field);
    script->fields(probe);
    // Parsing proved that the field exists, not that it is filled, so an empty reference is an
    // ordinary answer here.
    Object* target = probe.object().get();
    if (!target) return nothing("field " + s.value + "." + s.field + " is empty");
    return {Selected{target, probe.script()}, {}};
}

}  // namespace

std::variant<Selector, std::string> parseSelector(std::string_view text) {
    Selector s;
    s.text = std::string(text);
    if (text.starts_with(kScriptPrefix)) {
        s.kind = Selector::Kind::Script;
        return parseScriptSelector(std::move(s), text.substr(kScriptPrefix.size()));
    }
    if (text.starts_with(kTagPrefix)) {
        s.kind = Selector::Kind::Tag;
        s.value = std::string(text.substr(kTagPrefix.size()));
        if (s.value.empty()) return "expected a tag after \"tag:\"";
        return s;
    }
    // The prefix makes a path of a single name: "path:Hud" is looked up as a path, while plain
    // "Hud" is a search by name. Without the prefix, a "/" anywhere marks a path.
    if (text.starts_with(kPathPrefix))
        text.remove_prefix(kPathPrefix.size());
    else if (text.find('/') == std::string_view::npos) {
        if (text.empty()) return "expected an object name, not an empty text";
        s.value = std::string(text);
        return s;
    }
    s.kind = Selector::Kind::Path;
    // One leading slash is optional, so "/Hud/Timer" and "Hud/Timer" store the same value. Texts
    // such as "Hud/" or "A//B" hold an empty name and are refused.
    if (text.starts_with('/')) text.remove_prefix(1);
    if (text.empty() || text.ends_with('/') || text.find("//") != std::string_view::npos)
        return "expected a path of object names such as \"/Hud/Timer\"";
    s.value = std::string(text);
    return s;
}

Selection select(const Engine& engine, const Selector& s) {
    Object* found = nullptr;
    switch (s.kind) {
        case Selector::Kind::Name:
            found = engine.findByName(s.value);
            break;
        case Selector::Kind::Path:
            found = engine.find(s.value);
            break;
        case Selector::Kind::Tag:
            found = engine.findWithTag(s.value);
            break;
        case Selector::Kind::Script:
            // Returns directly because a script lookup has its own reasons for failure, more exact
            // than the common one below.
            return selectByScript(engine, s);
    }
    if (!found) return nothing("no object matches it");
    return {Selected{found, nullptr}, {}};
}

}  // namespace platform::headless
