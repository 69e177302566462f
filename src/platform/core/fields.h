#pragma once
// Level-set fields, declared once per script:
//   void fields(Fields& f) override { f("speed", speed); f("diebutton", diebutton); }
// The same declaration serves the level loader (binding values), the scenario player (finding
// objects wired into a field) and debugging dumps.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/core/object_ref.h"
#include "platform/core/parts.h"

namespace platform {

class Object;
class Script;
struct Button;
struct Label;
class Template;

// A field that takes an object carrying a button.
class ButtonRef {
public:
    ButtonRef() = default;
    explicit ButtonRef(ObjectRef object) : object_(object) {}
    Button* get() const;  // nullptr when the object is gone
    Button* operator->() const;
    explicit operator bool() const { return get() != nullptr; }
    ObjectRef object() const { return object_; }

private:
    ObjectRef object_;
};

// A field that takes an object carrying a label.
class LabelRef {
public:
    LabelRef() = default;
    explicit LabelRef(ObjectRef object) : object_(object) {}
    Label* get() const;
    explicit operator bool() const { return get() != nullptr; }
    ObjectRef object() const { return object_; }
    // Setting the text of a label that is gone does nothing.
    void setText(std::string text) const;
    std::string text() const;

private:
    ObjectRef object_;
};

// An object template that scripts copy into the level ("template:block").
using TemplateRef = std::shared_ptr<const Template>;

// A reference to another script, checked by class when the level binds it.
class AnyScriptRef {
public:
    using Accepts = bool (*)(const Script*);
    explicit AnyScriptRef(Accepts test) : accepts_(test) {}
    bool accepts(const Script* s) const { return accepts_(s); }
    void bind(ObjectRef object, Script* script) {
        object_ = object;
        script_ = script;
    }
    Script* untyped() const { return object_ ? script_ : nullptr; }
    ObjectRef object() const { return object_; }

private:
    Accepts accepts_;
    ObjectRef object_;
    Script* script_ = nullptr;
};

template <class T>
class ScriptRef : public AnyScriptRef {
public:
    ScriptRef()
        : AnyScriptRef([](const Script* s) { return dynamic_cast<const T*>(s) != nullptr; }) {}
    T* get() const { return static_cast<T*>(untyped()); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
};

// Every kind of field a script may declare, listed once. Each visitor of the declarations (the
// level file's checker and binder, the scenario player's selector) handles the whole list, so a
// kind added here does not compile until each of them knows what to do with it.
template <class... Kinds>
struct FieldKindList {
    // The script's member behind one declared field.
    using Ref = std::variant<Kinds*...>;
    template <template <class...> class F>
    using Apply = F<Kinds...>;
};

using FieldKinds =
    FieldKindList<int, float, bool, std::string, ObjectRef, ButtonRef, LabelRef, TemplateRef,
                  MaterialRef, AnyScriptRef, std::vector<ObjectRef>, std::vector<TemplateRef>,
                  std::vector<MaterialRef>, std::vector<float>>;
using FieldRef = FieldKinds::Ref;

class Fields {
public:
    virtual ~Fields() = default;
    virtual void field(std::string_view name, FieldRef member) = 0;
    // A public operation that a level may bind to a UI event (a slider's value changed).
    // NOLINTNEXTLINE(performance-unnecessary-value-param): a sink, the binder moves it into place
    virtual void method(std::string_view /*name*/, std::function<void(float)> /*call*/) {}
    // The list field `name`, declared just before, must hold at least one item that is set: a level
    // that leaves it empty is refused when it loads (a spawner with nothing to spawn).
    virtual void requireItems(std::string_view /*name*/) {}
    // The object field `name`, declared just before, is one the script switches off in a timed
    // sequence: a level that names the script's own object or one of its parents there is
    // refused, as switching it off would end the sequence itself, and every step after with it.
    virtual void switchedOffBySequence(std::string_view /*name*/) {}

    template <class T>
    void operator()(std::string_view name, T& member) {
        static_assert(std::is_constructible_v<FieldRef, T*>,
                      "not a kind of field a level can set: see FieldKinds");
        field(name, FieldRef(&member));
    }
};

}  // namespace platform
