#include "platform/core/script_registry.h"

#include "platform/core/script.h"

namespace platform {

ScriptRegistry& ScriptRegistry::instance() {
    static ScriptRegistry registry;
    return registry;
}

void ScriptRegistry::add(std::string name, Factory factory) {
    factories_[std::move(name)] = std::move(factory);
}

bool ScriptRegistry::has(std::string_view name) const { return factories_.find(name) != factories_.end(); }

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
