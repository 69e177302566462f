#include "platform/core/script_registry.h"

#include "platform/core/script.h"

namespace platform {

ScriptRegistry& ScriptRegistry::instance() {
    static ScriptRegistry registry;
    return registry;
}

void ScriptRegistry::add(std::string name, Factory factory) {
    // Registration runs during static initialisation, in no fixed order: keeping the first and
    // recording the clash makes a second class of the same name visible instead of silently
    // winning.
    if (!factories_.emplace(name, std::move(factory)).second)
        duplicates_.push_back(std::move(name));
}

bool ScriptRegistry::has(std::string_view name) const {
    return factories_.find(name) != factories_.end();
}

std::unique_ptr<Script> ScriptRegistry::create(std::string_view name) const {
    const auto it = factories_.find(name);
    return it == factories_.end() ? nullptr : it->second();
}

std::vector<std::string> ScriptRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, factory] : factories_) out.push_back(name);
    return out;
}

}  // namespace platform
