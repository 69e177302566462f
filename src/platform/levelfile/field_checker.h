#pragma once
// Checks a script's fields in a file against the script's own declaration and turns each into a
// value of the declared kind (compiled.h), before any object exists.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/fields.h"
#include "platform/levelfile/compiled.h"
#include "platform/levelfile/diagnostics.h"

namespace platform::levelfile {

// What an object field asks of the object it names.
enum class ObjectNeed { Any, Button, Label };

// Resolves references within the level being checked; reports and returns nullopt when a
// reference names nothing (or the wrong thing). JSON null is the empty reference.
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    virtual std::optional<ObjectTarget> object(const Json& value, const std::string& pointer,
                                               ObjectNeed need) = 0;
    virtual std::optional<ScriptTarget> script(const Json& value, const std::string& pointer,
                                               const platform::AnyScriptRef& field) = 0;
    virtual std::optional<TemplateTarget> templateTarget(const Json& value,
                                                         const std::string& pointer) = 0;
    virtual std::optional<MaterialTarget> material(const Json& value,
                                                   const std::string& pointer) = 0;
    virtual const FileErrors& errors() const = 0;
    // Whether `target` is the object `owner` of the tree being checked, or one of its parents.
    virtual bool isOrHolds(const ObjectTarget& target, int owner) const = 0;
};

class FieldChecker final : public platform::Fields {
public:
    // `fields` is the script's "fields" object, found at `pointer`; `owner` is the index of the
    // script's object in the tree being checked.
    FieldChecker(const Json& fields, std::string pointer, ReferenceResolver& resolver, int owner);

    void field(std::string_view name, platform::FieldRef member) override;
    void requireItems(std::string_view name) override;
    void switchedOffBySequence(std::string_view name) override;

    // Reports every field in the file that the script does not declare.
    void reportUndeclared(std::string_view className) const;
    std::vector<BoundField> take() { return std::move(bound_); }

private:
    // The file's value for a field of the member's kind, or nullopt after reporting why not.
    template <class T>
    std::optional<Compiled<T>> read(const Json& value, const std::string& pointer, const T& member);
    bool isTaken(std::string_view name) const {
        return std::find(taken_.begin(), taken_.end(), name) != taken_.end();
    }

    const Json& fields_;
    std::string pointer_;
    ReferenceResolver& resolver_;
    int owner_;
    std::vector<std::string> declared_;
    std::vector<std::string> taken_;
    std::vector<BoundField> bound_;
};

}  // namespace platform::levelfile
