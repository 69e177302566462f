/*
 * Checks the JSON fields of a script against its declarations and collects the converted values.
 * Each declaration arrives through field, which finds the JSON by name and lets read choose the
 * conversion from the member's type: references go to the resolver, plain values to readValue.
 * Errors go to the resolver's error sink, and good values gather in bound_ until take moves them
 * out. reportUndeclared belongs after the last declaration, because it goes by the names that
 * field has marked as taken.
 */
#include "platform/levelfile/field_checker.h"

#include "platform/levelfile/json_reader.h"

namespace platform::levelfile {
namespace {

template <class T>
constexpr bool isList = false;
template <class T>
constexpr bool isList<std::vector<T>> = true;

}  // namespace

FieldChecker::FieldChecker(const Json& fields, std::string pointer, ReferenceResolver& resolver,
                           int owner)
    : fields_(fields), pointer_(std::move(pointer)), resolver_(resolver), owner_(owner) {}

// The branches need if constexpr because they return different compiled types, and only the one
// for T may be compiled. The member itself matters just for script references, where the resolver
// is given the field.
template <class T>
std::optional<Compiled<T>> FieldChecker::read(const Json& value, const std::string& pointer,
                                              const T& member) {
    if constexpr (std::is_same_v<T, platform::ObjectRef>) {
        return resolver_.object(value, pointer, ObjectNeed::Any);
    } else if constexpr (std::is_same_v<T, platform::ButtonRef>) {
        return resolver_.object(value, pointer, ObjectNeed::Button);
    } else if constexpr (std::is_same_v<T, platform::LabelRef>) {
        return resolver_.object(value, pointer, ObjectNeed::Label);
    } else if constexpr (std::is_same_v<T, platform::TemplateRef>) {
        return resolver_.templateTarget(value, pointer);
    } else if constexpr (std::is_same_v<T, platform::MaterialRef>) {
        return resolver_.material(value, pointer);
    } else if constexpr (std::is_same_v<T, platform::AnyScriptRef>) {
        return resolver_.script(value, pointer, member);
    } else if constexpr (isList<T>) {
        // Every item is checked, so one look reports all the bad ones.
        if (!value.is_array()) {
            resolver_.errors()(pointer, "expected an array, got " + describe(value));
            return std::nullopt;
        }
        Compiled<T> out;
        bool ok = true;
        for (std::size_t i = 0; i < value.size(); ++i) {
            // There is no live item to pass at this stage, so a default-made one serves as the
            // member.
            auto item = read(value[i], childPointer(pointer, i), typename T::value_type{});
            if (item)
                out.push_back(std::move(*item));
            else
                ok = false;
        }
        // One bad item drops the whole list, so later items never shift into another position.
        if (!ok) return std::nullopt;
        return out;
    } else {
        static_assert(std::is_same_v<Compiled<T>, T>, "a reference kind needs its own reading");
        T v{};
        if (!readValue(value, pointer, resolver_.errors(), v)) return std::nullopt;
        return v;
    }
}

void FieldChecker::field(std::string_view name, platform::FieldRef member) {
    // Recorded even when the file leaves the field out, so that reportUndeclared can list it among
    // the script's fields.
    declared_.emplace_back(name);
    const auto it = fields_.find(name);
    // A second declaration of the same name is passed over; the first one decides the kind.
    if (it == fields_.end() || isTaken(name)) return;
    // Marked before the value is read, so that a bad value is not reported a second time as an
    // undeclared field.
    taken_.emplace_back(name);
    std::visit(
        [&](const auto* m) {
            if (auto value = read(*it, childPointer(pointer_, name), *m))
                bound_.push_back({std::string(name), BoundValue(std::move(*value))});
        },
        member);
}

void FieldChecker::requireItems(std::string_view name) {
    const auto it = fields_.find(name);
    if (it == fields_.end()) {
        resolver_.errors()(
            pointer_, "the field " + inQuotes(name) + " is missing; it needs at least one item");
        return;
    }
    if (!it->is_array()) return;  // reported as a wrong kind already
    // One set item is enough: [null, "a"] passes, while [] and [null, null] are both reported.
    for (const auto& item : *it)
        if (!item.is_null()) return;
    resolver_.errors()(childPointer(pointer_, name),
                       "expected at least one item that is set, got " + describe(*it));
}

// Must follow the field call for the same name, since it looks for the value in bound_.
void FieldChecker::switchedOffBySequence(std::string_view name) {
    const auto bound = std::find_if(bound_.begin(), bound_.end(),
                                    [&](const BoundField& b) { return b.name == name; });
    if (bound == bound_.end()) return;  // left out, or reported as a bad value already
    const auto* target = std::get_if<ObjectTarget>(&bound->value);
    // An empty or unrelated target is no problem; only the owner or one of its parents would stop
    // the script along with it.
    if (!target || !resolver_.isOrHolds(*target, owner_)) return;
    resolver_.errors()(childPointer(pointer_, name),
                       "the script switches " + inQuotes(name) +
                           " off in a timed sequence, which would end the sequence itself: name "
                           "an object that is neither the script's own nor one of its parents");
}

void FieldChecker::reportUndeclared(std::string_view className) const {
    for (const auto& [key, value] : fields_.items()) {
        if (isTaken(key)) continue;
        std::string list;
        for (const auto& d : declared_) list.append(list.empty() ? "" : ", ").append(d);
        resolver_.errors()(
            childPointer(pointer_, key),
            "the script " + inQuotes(className) + " has no field " + inQuotes(key) +
                (list.empty() ? " (it has no fields)" : " (its fields: " + list + ")"));
    }
}

}  // namespace platform::levelfile
