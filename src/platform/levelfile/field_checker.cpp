#include "platform/levelfile/field_checker.h"

#include "platform/levelfile/json_reader.h"

namespace platform::levelfile {
namespace {

template <class T, class One>
std::optional<BoundValue> eachOf(const Json& value, const std::string& pointer,
                                 const FileErrors& errors, One one) {
    if (!value.is_array()) {
        errors(pointer, "expected an array, got " + describe(value));
        return std::nullopt;
    }
    std::vector<T> out;
    bool ok = true;
    for (std::size_t i = 0; i < value.size(); ++i) {
        std::optional<T> item = one(value[i], childPointer(pointer, i));
        if (item)
            out.push_back(std::move(*item));
        else
            ok = false;
    }
    if (!ok) return std::nullopt;
    return out;
}

template <class T>
std::optional<BoundValue> scalar(const Json& value, const std::string& pointer,
                                 const FileErrors& errors) {
    T v{};
    if (!readValue(value, pointer, errors, v)) return std::nullopt;
    return v;
}

template <class T>
std::optional<BoundValue> lift(std::optional<T> v) {
    if (!v) return std::nullopt;
    return BoundValue(std::move(*v));
}

}  // namespace

FieldChecker::FieldChecker(const Json& fields, std::string pointer, ReferenceResolver& resolver)
    : fields_(fields), pointer_(std::move(pointer)), resolver_(resolver) {}

template <class Convert>
void FieldChecker::check(std::string_view name, Convert convert) {
    declared_.emplace_back(name);
    const auto it = fields_.find(name);
    if (it == fields_.end() || isTaken(name)) return;
    taken_.emplace_back(name);
    if (auto value = convert(*it, childPointer(pointer_, name)))
        bound_.push_back({std::string(name), std::move(*value)});
}

void FieldChecker::field(std::string_view name, int&) {
    check(name, [&](const Json& v, const std::string& p) {
        return scalar<int>(v, p, resolver_.errors());
    });
}

void FieldChecker::field(std::string_view name, float&) {
    check(name, [&](const Json& v, const std::string& p) {
        return scalar<float>(v, p, resolver_.errors());
    });
}

void FieldChecker::field(std::string_view name, bool&) {
    check(name, [&](const Json& v, const std::string& p) {
        return scalar<bool>(v, p, resolver_.errors());
    });
}

void FieldChecker::field(std::string_view name, std::string&) {
    check(name, [&](const Json& v, const std::string& p) {
        return scalar<std::string>(v, p, resolver_.errors());
    });
}

void FieldChecker::field(std::string_view name, platform::ObjectRef&) {
    check(name, [&](const Json& v, const std::string& p) {
        return lift(resolver_.object(v, p, ObjectNeed::Any));
    });
}

void FieldChecker::field(std::string_view name, platform::ButtonRef&) {
    check(name, [&](const Json& v, const std::string& p) {
        return lift(resolver_.object(v, p, ObjectNeed::Button));
    });
}

void FieldChecker::field(std::string_view name, platform::LabelRef&) {
    check(name, [&](const Json& v, const std::string& p) {
        return lift(resolver_.object(v, p, ObjectNeed::Label));
    });
}

void FieldChecker::field(std::string_view name, platform::TemplateRef&) {
    check(name, [&](const Json& v, const std::string& p) {
        return lift(resolver_.templateTarget(v, p));
    });
}

void FieldChecker::field(std::string_view name, platform::MaterialRef&) {
    check(name,
          [&](const Json& v, const std::string& p) { return lift(resolver_.material(v, p)); });
}

void FieldChecker::field(std::string_view name, platform::AnyScriptRef& ref) {
    check(name,
          [&](const Json& v, const std::string& p) { return lift(resolver_.script(v, p, ref)); });
}

void FieldChecker::field(std::string_view name, std::vector<platform::ObjectRef>&) {
    check(name, [&](const Json& v, const std::string& p) {
        return eachOf<ObjectTarget>(v, p, resolver_.errors(),
                                    [&](const Json& item, const std::string& ip) {
                                        return resolver_.object(item, ip, ObjectNeed::Any);
                                    });
    });
}

void FieldChecker::field(std::string_view name, std::vector<platform::TemplateRef>&) {
    check(name, [&](const Json& v, const std::string& p) {
        return eachOf<TemplateTarget>(v, p, resolver_.errors(),
                                      [&](const Json& item, const std::string& ip) {
                                          return resolver_.templateTarget(item, ip);
                                      });
    });
}

void FieldChecker::field(std::string_view name, std::vector<platform::MaterialRef>&) {
    check(name, [&](const Json& v, const std::string& p) {
        return eachOf<MaterialTarget>(
            v, p, resolver_.errors(),
            [&](const Json& item, const std::string& ip) { return resolver_.material(item, ip); });
    });
}

void FieldChecker::field(std::string_view name, std::vector<float>&) {
    check(name, [&](const Json& v, const std::string& p) {
        return eachOf<float>(
            v, p, resolver_.errors(), [&](const Json& item, const std::string& ip) {
                float f = 0;
                return readValue(item, ip, resolver_.errors(), f) ? std::optional<float>(f)
                                                                  : std::nullopt;
            });
    });
}

void FieldChecker::requireItems(std::string_view name) {
    const auto it = fields_.find(name);
    if (it == fields_.end()) {
        resolver_.errors()(
            pointer_, "the field " + inQuotes(name) + " is missing; it needs at least one item");
        return;
    }
    if (!it->is_array()) return;  // reported as a wrong kind already
    for (const auto& item : *it)
        if (!item.is_null()) return;
    resolver_.errors()(childPointer(pointer_, name),
                       "expected at least one item that is set, got " + describe(*it));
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
