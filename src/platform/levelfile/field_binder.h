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

// Sets the script's fields from `values` as the level loader does:
//   FieldBinder binder(values, context); script.fields(binder);
// A declared field that the file does not set keeps its default.
class FieldBinder final : public platform::Fields {
public:
    FieldBinder(const std::vector<BoundField>& values, const BindContext& context)
        : values_(values), context_(context) {}

    void field(std::string_view name, platform::FieldRef member) override;

private:
    const std::vector<BoundField>& values_;
    const BindContext& context_;
};

}  // namespace platform::levelfile
