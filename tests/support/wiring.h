#pragma once
// Wires a script's fields by name, through the script's own declaration, as a level file does:
//   wire(script, {{"diebutton", endScreen}, {"speed", 5.0f}, {"PCScript", mover}});
// Each value is checked against the declared kind the way the level loader checks it (an int is
// not a float, a label field needs an object with a label, a script field a script of its class),
// then bound by the loader's own binder. A name the script does not declare, a value of the wrong
// kind or a name given twice throws WiringError, which fails the test with the loader's message.
#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/fields.h"
#include "platform/core/object.h"
#include "platform/core/parts.h"
#include "platform/core/script.h"
#include "platform/core/template.h"

namespace testing_support {

class WiringError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// One value for a field: a number, a flag, a text, an object, a script, a template, a material,
// nullptr (the empty reference) or a list of these.
class Wired {
public:
    struct ScriptTarget {
        platform::ObjectRef owner;
        platform::Script* script;
    };
    using Scalar = std::variant<std::nullptr_t, int, float, bool, std::string, platform::ObjectRef,
                                ScriptTarget, platform::TemplateRef, platform::MaterialRef>;

    Wired(std::nullptr_t) : value_(nullptr) {}
    Wired(int v) : value_(v) {}
    Wired(float v) : value_(v) {}
    Wired(double v) : value_(static_cast<float>(v)) {}
    Wired(bool v) : value_(v) {}
    Wired(const char* v) : value_(std::string(v)) {}
    Wired(std::string v) : value_(std::move(v)) {}
    Wired(platform::ObjectRef v) : value_(v) {}
    Wired(platform::Object& v) : value_(v.ref()) {}
    template <class T>
    requires std::derived_from<T, platform::Script> Wired(T& v)
        : value_(ScriptTarget{v.object().ref(), &v}) {}
    template <class T>
    requires std::derived_from<T, platform::Template> Wired(std::shared_ptr<T> v)
        : value_(platform::TemplateRef(std::move(v))) {}
    Wired(platform::MaterialRef v) : value_(std::move(v)) {}
    template <class T>
    Wired(T*) = delete;  // a pointer would silently turn into a flag
    Wired(std::initializer_list<Wired> items) : items_(items), isList_(true) {}
    template <class T>
    Wired(const std::vector<T>& items) : items_(items.begin(), items.end()), isList_(true) {}

    bool isList() const { return isList_; }
    const Scalar& scalar() const { return value_; }
    const std::vector<Wired>& items() const { return items_; }

private:
    Scalar value_;
    std::vector<Wired> items_;
    bool isList_ = false;
};

struct Wiring {
    std::string name;
    Wired value;
};

// Sets the named fields of `script`; fields not named keep what they hold.
void wire(platform::Script& script, const std::vector<Wiring>& wiring);

}  // namespace testing_support
