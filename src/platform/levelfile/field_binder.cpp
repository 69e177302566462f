#include "platform/levelfile/field_binder.h"

namespace platform::levelfile {

template <class T>
const T* FieldBinder::value(std::string_view name) const {
    for (const BoundField& f : values_)
        if (f.name == name) return std::get_if<T>(&f.value);
    return nullptr;
}

void FieldBinder::field(std::string_view name, int& v) {
    if (const auto* x = value<int>(name)) v = *x;
}

void FieldBinder::field(std::string_view name, float& v) {
    if (const auto* x = value<float>(name)) v = *x;
}

void FieldBinder::field(std::string_view name, bool& v) {
    if (const auto* x = value<bool>(name)) v = *x;
}

void FieldBinder::field(std::string_view name, std::string& v) {
    if (const auto* x = value<std::string>(name)) v = *x;
}

void FieldBinder::field(std::string_view name, platform::ObjectRef& v) {
    if (const auto* x = value<ObjectTarget>(name)) v = context_.object(*x);
}

void FieldBinder::field(std::string_view name, platform::ButtonRef& v) {
    if (const auto* x = value<ObjectTarget>(name)) v = platform::ButtonRef(context_.object(*x));
}

void FieldBinder::field(std::string_view name, platform::LabelRef& v) {
    if (const auto* x = value<ObjectTarget>(name)) v = platform::LabelRef(context_.object(*x));
}

void FieldBinder::field(std::string_view name, platform::TemplateRef& v) {
    if (const auto* x = value<TemplateTarget>(name)) v = context_.templateRef(*x);
}

void FieldBinder::field(std::string_view name, platform::MaterialRef& v) {
    if (const auto* x = value<MaterialTarget>(name)) v = context_.material(*x);
}

void FieldBinder::field(std::string_view name, platform::AnyScriptRef& v) {
    const auto* x = value<ScriptTarget>(name);
    if (!x) return;
    platform::ObjectRef owner;
    platform::Script* script = context_.script(*x, owner);
    if (script && v.accepts(script))
        v.bind(owner, script);
    else
        v.bind({}, nullptr);
}

void FieldBinder::field(std::string_view name, std::vector<platform::ObjectRef>& v) {
    const auto* x = value<std::vector<ObjectTarget>>(name);
    if (!x) return;
    v.clear();
    for (const auto& t : *x) v.push_back(context_.object(t));
}

void FieldBinder::field(std::string_view name, std::vector<platform::TemplateRef>& v) {
    const auto* x = value<std::vector<TemplateTarget>>(name);
    if (!x) return;
    v.clear();
    for (const auto& t : *x) v.push_back(context_.templateRef(t));
}

void FieldBinder::field(std::string_view name, std::vector<platform::MaterialRef>& v) {
    const auto* x = value<std::vector<MaterialTarget>>(name);
    if (!x) return;
    v.clear();
    for (const auto& t : *x) v.push_back(context_.material(t));
}

void FieldBinder::field(std::string_view name, std::vector<float>& v) {
    if (const auto* x = value<std::vector<float>>(name)) v = *x;
}

}  // namespace platform::levelfile
