#include "platform/core/script_registry.h"

#include "platform/core/script.h"

namespace platform {

ScriptRegistry& ScriptRegistry::instance() {
    static ScriptRegistry registry;
    return registry;
}

void ScriptRegistry::add(std::string name, Factory factory, std::string className,
                         const char* file) {
    // Registration runs during static initialisation, in no fixed order: keeping the first and
    // recording the clash makes a second class of the same name visible instead of silently
    // winning.
    if (!registered_
             .emplace(name, Registered{std::move(factory), std::move(className), file ? file : ""})
             .second)
        duplicates_.push_back(std::move(name));
}

bool ScriptRegistry::has(std::string_view name) const {
    return registered_.find(name) != registered_.end();
}

std::unique_ptr<Script> ScriptRegistry::create(std::string_view name) const {
    const auto it = registered_.find(name);
    return it == registered_.end() ? nullptr : it->second.factory();
}

std::vector<std::string> ScriptRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, registration] : registered_) out.push_back(name);
    return out;
}

std::vector<ScriptRegistry::Entry> ScriptRegistry::entries() const {
    std::vector<Entry> out;
    for (const auto& [name, r] : registered_) out.push_back({name, r.className, r.file});
    return out;
}

}  // namespace platform
