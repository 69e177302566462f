/*
 * Sets a script's fields from values given in test code, passing them through the level loader's
 * own checking and binding. wire() encodes the values as JSON, parking each live reference in a
 * list and writing its index instead. The script's fields() then runs twice: first with a checker,
 * which asks the Resolver about references, then with a binder, which asks Bindings to turn the
 * indices back into live ones. Binding starts only if the check left no errors, and those errors
 * are thrown together as one WiringError.
 */
#include "wiring.h"

#include <cxxabi.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <typeinfo>

#include "platform/core/ui_element.h"
#include "platform/levelfile/compiled.h"
#include "platform/levelfile/diagnostics.h"
#include "platform/levelfile/field_binder.h"
#include "platform/levelfile/field_checker.h"
#include "platform/levelfile/json_text.h"

namespace testing_support {
namespace {

namespace lf = platform::levelfile;
using lf::Json;

// The script's C++ class, for messages: scripts made in tests carry no registered class name.
std::string classOf(const platform::Script& script) {
    // The demangler allocates its result, so it is copied and then freed. If it fails, the raw
    // type name is used, and free() accepts the null pointer.
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(script).name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : typeid(script).name();
    std::free(name);
    return out;
}

// The values as a level file would hold them; every reference becomes {"wired": N}, an index
// into `targets`, which the resolver and the bind context below turn back into the live thing.
class Encoder {
public:
    // Entries are only appended during encoding, so an index already written into the JSON keeps
    // pointing at the same reference.
    std::vector<Wired::Scalar> targets;

    // Lists are encoded item by item through this same method, so they may nest and may mix plain
    // values with references.
    Json encode(const Wired& w) {
        if (w.isList()) {
            Json list = Json::array();
            for (const Wired& item : w.items()) list.push_back(encode(item));
            return list;
        }
        // The value is passed twice: in its own type, which picks the overload, and as the whole
        // variant, which is what a reference stores in `targets`.
        return std::visit([&](const auto& v) { return encodeScalar(v, w.scalar()); }, w.scalar());
    }

private:
    static Json encodeScalar(std::nullptr_t, const Wired::Scalar&) { return nullptr; }
    static Json encodeScalar(int v, const Wired::Scalar&) { return v; }
    static Json encodeScalar(float v, const Wired::Scalar&) { return v; }
    static Json encodeScalar(bool v, const Wired::Scalar&) { return v; }
    static Json encodeScalar(const std::string& v, const Wired::Scalar&) { return v; }
    // Takes the kinds that the plain overloads above do not match exactly. The first reference
    // makes the list one long and is written as index 0, the second as index 1.
    template <class Reference>
    Json encodeScalar(const Reference&, const Wired::Scalar& whole) {
        targets.push_back(whole);
        return Json{{"wired", targets.size() - 1}};
    }
};

class Resolver final : public lf::ReferenceResolver {
public:
    // `scriptObject`: the object the wired script lives on (scripts are wired once added).
    Resolver(const std::vector<Wired::Scalar>& targets, const lf::FileErrors& errors,
             const platform::Object* scriptObject)
        : targets_(targets), errors_(errors), scriptObject_(scriptObject) {}

    // As the loader: whether the object wired as `target` is the script's own or a parent.
    bool isOrHolds(const lf::ObjectTarget& target, int /*owner*/) const override {
        // A negative index marks an unset target, which holds nothing.
        if (target.index < 0 || !scriptObject_) return false;
        const auto* ref =
            std::get_if<platform::ObjectRef>(&targets_[static_cast<std::size_t>(target.index)]);
        // A target of another kind, or an object that is gone, leaves this null. The walk below
        // visits only real objects, so the answer is then false.
        const platform::Object* wired = ref ? ref->get() : nullptr;
        for (const platform::Object* o = scriptObject_; o; o = o->parent())
            if (o == wired) return true;
        return false;
    }

    std::optional<lf::ObjectTarget> object(const Json& value, const std::string& pointer,
                                           lf::ObjectNeed need) override {
        // Null is a valid value that leaves the reference unset; the empty optional is kept for
        // errors. The other look-ups below follow the same rule.
        if (value.is_null()) return lf::ObjectTarget{};
        const auto index = expect<platform::ObjectRef>(value, pointer, "an object");
        if (!index) return std::nullopt;
        const platform::Object* o = std::get<platform::ObjectRef>(targets_[*index]).get();
        if (!o) return fail(pointer, "the object is gone");
        const platform::UiElement* ui = o->ui();
        // Being an object is not enough for a button or label field: the object must also carry a
        // ui element of that kind, or the field is refused here rather than bound.
        if (need == lf::ObjectNeed::Button && !(ui && ui->as<platform::Button>()))
            return fail(pointer, "expected an object with a ui button, but " +
                                     lf::inQuotes(o->name()) + " has none");
        if (need == lf::ObjectNeed::Label && !(ui && ui->as<platform::Label>()))
            return fail(pointer, "expected an object with a ui label, but " +
                                     lf::inQuotes(o->name()) + " has none");
        return lf::ObjectTarget{lf::Scope::Level, static_cast<int>(*index)};
    }

    std::optional<lf::ScriptTarget> script(const Json& value, const std::string& pointer,
                                           const platform::AnyScriptRef& field) override {
        if (value.is_null()) return lf::ScriptTarget{};
        const auto index = expect<Wired::ScriptTarget>(value, pointer, "a script");
        if (!index) return std::nullopt;
        const platform::Script* s = std::get<Wired::ScriptTarget>(targets_[*index]).script;
        // The variant tells only that this is a script; which classes are allowed is known to the
        // field itself.
        if (!field.accepts(s))
            return fail(pointer, "the script " + classOf(*s) + " is not of the field's class");
        return lf::ScriptTarget{{lf::Scope::Level, static_cast<int>(*index)}, s->className(), 1};
    }

    std::optional<lf::TemplateTarget> templateTarget(const Json& value,
                                                     const std::string& pointer) override {
        if (value.is_null()) return lf::TemplateTarget{};
        const auto index = expect<platform::TemplateRef>(value, pointer, "a template");
        if (!index) return std::nullopt;
        return lf::TemplateTarget{static_cast<int>(*index)};
    }

    std::optional<lf::MaterialTarget> material(const Json& value,
                                               const std::string& pointer) override {
        if (value.is_null()) return lf::MaterialTarget{};
        const auto index = expect<platform::MaterialRef>(value, pointer, "a material");
        if (!index) return std::nullopt;
        // A material target carries a name and no index, so the index travels as text: 3 becomes
        // "3", and Bindings parses it back.
        return lf::MaterialTarget{std::to_string(*index)};
    }

    const lf::FileErrors& errors() const override { return errors_; }

private:
    // Gives the index only if the value is a wired reference whose stored kind is T; otherwise it
    // reports the mismatch and returns empty. An object wired to a template field gives "expected
    // a template, got an object".
    template <class T>
    std::optional<std::size_t> expect(const Json& value, const std::string& pointer,
                                      const char* wanted) {
        if (value.is_object() && value.contains("wired")) {
            const auto index = value["wired"].get<std::size_t>();
            if (std::holds_alternative<T>(targets_[index])) return index;
        }
        errors_(pointer, std::string("expected ") + wanted + ", got " + whatIs(value));
        return std::nullopt;
    }
    std::string whatIs(const Json& value) const {
        if (!value.is_object() || !value.contains("wired")) return lf::describe(value);
        const auto& target = targets_[value["wired"].get<std::size_t>()];
        if (std::holds_alternative<platform::ObjectRef>(target)) return "an object";
        if (const auto* s = std::get_if<Wired::ScriptTarget>(&target))
            return "the script " + classOf(*s->script);
        if (std::holds_alternative<platform::TemplateRef>(target)) return "a template";
        return "a material";
    }
    // Reports the error; converts to any empty optional.
    std::nullopt_t fail(const std::string& pointer, const std::string& message) const {
        errors_(pointer, message);
        return std::nullopt;
    }

    // These refer to locals of wire(), which are declared before the resolver and so outlive it.
    const std::vector<Wired::Scalar>& targets_;
    const lf::FileErrors& errors_;
    const platform::Object* scriptObject_;
};

// Used only after the check has passed, so each std::get relies on the kind the Resolver has
// already confirmed; a wrong kind would throw std::bad_variant_access.
class Bindings final : public lf::BindContext {
public:
    explicit Bindings(const std::vector<Wired::Scalar>& targets) : targets_(targets) {}

    platform::ObjectRef object(const lf::ObjectTarget& t) const override {
        return t.index < 0 ? platform::ObjectRef{} : std::get<platform::ObjectRef>(at(t.index));
    }
    platform::Script* script(const lf::ScriptTarget& t, platform::ObjectRef& owner) const override {
        // For an unset target `owner` stays as the caller passed it.
        if (t.object.index < 0) return nullptr;
        const auto& s = std::get<Wired::ScriptTarget>(at(t.object.index));
        owner = s.owner;
        return s.script;
    }
    platform::TemplateRef templateRef(const lf::TemplateTarget& t) const override {
        return t.index < 0 ? nullptr : std::get<platform::TemplateRef>(at(t.index));
    }
    platform::MaterialRef material(const lf::MaterialTarget& t) const override {
        // The empty name must be tested first, since std::stoi throws on empty text.
        return t.name.empty() ? nullptr : std::get<platform::MaterialRef>(at(std::stoi(t.name)));
    }

private:
    const Wired::Scalar& at(int index) const { return targets_[static_cast<std::size_t>(index)]; }
    const std::vector<Wired::Scalar>& targets_;
};

}  // namespace

void wire(platform::Script& script, const std::vector<Wiring>& wiring) {
    const std::string className = classOf(script);
    Encoder encoder;
    Json fields = Json::object();
    for (const Wiring& w : wiring) {
        // A JSON object holds one value per key, so without this check a second entry would
        // silently replace the first.
        if (fields.contains(w.name))
            throw WiringError("wire(" + className + "): the field \"" + w.name +
                              "\" is wired twice");
        fields[w.name] = encoder.encode(w.value);
    }
    lf::Diagnostics diagnostics;
    const lf::FileErrors errors(diagnostics, "wire(" + className + ")");
    // The script must already be on an object, because the resolver walks up the parents from
    // there.
    Resolver resolver(encoder.targets, errors, &script.object());
    lf::FieldChecker checker(fields, "", resolver, -1);
    script.fields(checker);
    // Has to follow fields(), the call that shows the checker which names the script declares.
    checker.reportUndeclared(className);
    // Throwing before the binder exists means a failed check binds none of the values, not even
    // the correct ones.
    if (!diagnostics.empty()) throw WiringError(diagnostics.text());
    const std::vector<lf::BoundField> values = checker.take();
    const Bindings bindings(encoder.targets);
    lf::FieldBinder binder(values, bindings);
    // The same declarations run again, this time with the binder supplying the checked values.
    script.fields(binder);
}

}  // namespace testing_support
