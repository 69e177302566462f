#pragma once
// Level-set fields, declared once per script:
//   void fields(Fields& f) override { f("speed", speed); f("diebutton", diebutton); }
// The same declaration serves the level loader (binding values), the scenario player (finding
// objects wired into a field) and debugging dumps.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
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
    explicit AnyScriptRef(Accepts accepts) : accepts_(accepts) {}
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

class Fields {
public:
    virtual ~Fields() = default;
    virtual void field(std::string_view name, int& v) = 0;
    virtual void field(std::string_view name, float& v) = 0;
    virtual void field(std::string_view name, bool& v) = 0;
    virtual void field(std::string_view name, std::string& v) = 0;
    virtual void field(std::string_view name, ObjectRef& v) = 0;
    virtual void field(std::string_view name, ButtonRef& v) = 0;
    virtual void field(std::string_view name, LabelRef& v) = 0;
    virtual void field(std::string_view name, TemplateRef& v) = 0;
    virtual void field(std::string_view name, MaterialRef& v) = 0;
    virtual void field(std::string_view name, AnyScriptRef& v) = 0;
    virtual void field(std::string_view name, std::vector<ObjectRef>& v) = 0;
    virtual void field(std::string_view name, std::vector<TemplateRef>& v) = 0;
    virtual void field(std::string_view name, std::vector<MaterialRef>& v) = 0;
    virtual void field(std::string_view name, std::vector<float>& v) = 0;
    // A public operation that a level may bind to a UI event (a slider's value changed).
    virtual void method(std::string_view /*name*/, std::function<void(float)> /*call*/) {}
    // The list field `name`, declared just before, must hold at least one item that is set: a level
    // that leaves it empty is refused when it loads (a spawner with nothing to spawn).
    virtual void requireItems(std::string_view /*name*/) {}

    template <class T>
    void operator()(std::string_view name, T& value) {
        field(name, value);
    }
};

}  // namespace platform
