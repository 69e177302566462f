#pragma once
// Binds checked field values (compiled.h) to a live script through its own declaration.
#include <string_view>
#include <vector>

#include "platform/core/fields.h"
#include "platform/levelfile/compiled.h"

namespace platform::levelfile {

// Turns compiled targets into the live objects, scripts, templates and materials of one build.
class BindContext {
public:
    virtual ~BindContext() = default;
    virtual platform::ObjectRef object(const ObjectTarget& target) const = 0;
    // The script and the object carrying it; nullptr for the empty reference.
    virtual platform::Script* script(const ScriptTarget& target,
                                     platform::ObjectRef& owner) const = 0;
    virtual platform::TemplateRef templateRef(const TemplateTarget& target) const = 0;
    virtual platform::MaterialRef material(const MaterialTarget& target) const = 0;
};

// A declared field that the file does not set keeps its default.
class FieldBinder final : public platform::Fields {
public:
    FieldBinder(const std::vector<BoundField>& values, const BindContext& context)
        : values_(values), context_(context) {}

    void field(std::string_view name, int& v) override;
    void field(std::string_view name, float& v) override;
    void field(std::string_view name, bool& v) override;
    void field(std::string_view name, std::string& v) override;
    void field(std::string_view name, platform::ObjectRef& v) override;
    void field(std::string_view name, platform::ButtonRef& v) override;
    void field(std::string_view name, platform::LabelRef& v) override;
    void field(std::string_view name, platform::TemplateRef& v) override;
    void field(std::string_view name, platform::MaterialRef& v) override;
    void field(std::string_view name, platform::AnyScriptRef& v) override;
    void field(std::string_view name, std::vector<platform::ObjectRef>& v) override;
    void field(std::string_view name, std::vector<platform::TemplateRef>& v) override;
    void field(std::string_view name, std::vector<platform::MaterialRef>& v) override;
    void field(std::string_view name, std::vector<float>& v) override;

private:
    // The file's value for the field, or nullptr when the file leaves it at its default.
    template <class T>
    const T* value(std::string_view name) const;

    const std::vector<BoundField>& values_;
    const BindContext& context_;
};

}  // namespace platform::levelfile
