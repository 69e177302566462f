/*
 * Copies compiled field values into the members of a live script. The script names each field
 * through FieldBinder::field, which looks the name up in the values and lets Assign turn the
 * stored value into the member's type, asking the BindContext for whatever object, script,
 * template or material a target stands for. The binder holds only references to the values and the
 * context, so both must outlive it.
 */
#include "platform/levelfile/field_binder.h"

#include <type_traits>

namespace platform::levelfile {
namespace {

// Turns each compiled value into the live value of its field kind.
class Assign {
public:
    explicit Assign(const BindContext& context) : context_(context) {}

    // Takes the kinds whose compiled form is the type itself; the constraint keeps it apart from
    // the list overload below, which requires the opposite.
    template <class T>
    requires std::is_same_v<Compiled<T>, T>
    void operator()(const T& value, T& member) const { member = value; }
    void operator()(const ObjectTarget& t, platform::ObjectRef& member) const {
        member = context_.object(t);
    }
    void operator()(const ObjectTarget& t, platform::ButtonRef& member) const {
        member = platform::ButtonRef(context_.object(t));
    }
    void operator()(const ObjectTarget& t, platform::LabelRef& member) const {
        member = platform::LabelRef(context_.object(t));
    }
    void operator()(const TemplateTarget& t, platform::TemplateRef& member) const {
        member = context_.templateRef(t);
    }
    void operator()(const MaterialTarget& t, platform::MaterialRef& member) const {
        member = context_.material(t);
    }
    // A script of a class the field does not take leaves it empty.
    void operator()(const ScriptTarget& t, platform::AnyScriptRef& member) const {
        platform::ObjectRef owner;
        platform::Script* script = context_.script(t, owner);
        if (script && member.accepts(script))
            member.bind(owner, script);
        else
            member.bind({}, nullptr);
    }
    template <class T>
    requires(!std::is_same_v<Compiled<T>, T>) void operator()(const std::vector<Compiled<T>>& items,
                                                              std::vector<T>& member) const {
        // The file's list replaces the default items instead of adding to them: a default of three
        // and a file list of two leaves two.
        member.clear();
        for (const auto& item : items) (*this)(item, member.emplace_back());
    }

private:
    const BindContext& context_;
};

}  // namespace

void FieldBinder::field(std::string_view name, platform::FieldRef member) {
    const Assign assign(context_);
    for (const BoundField& f : values_) {
        if (f.name != name) continue;
        std::visit(
            [&](auto* m) {
                using Kind = std::remove_pointer_t<decltype(m)>;
                // get_if gives null when the stored value is not of the member's compiled kind;
                // the member then keeps what it had.
                if (const auto* value = std::get_if<Compiled<Kind>>(&f.value)) assign(*value, *m);
            },
            member);
        return;
    }
}

}  // namespace platform::levelfile
