#pragma once
// Script classes by name, for level files. Each script registers itself in its .cpp:
//   DRIFT_SCRIPT(demo, spinner)  // registers demo::spinner as "spinner"
//   DRIFT_SCRIPT_AS(demo, Spinner, "spinner")  // a class named for what it does, under the
//                                              // name the level files place it by
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Script;

class ScriptRegistry {
public:
    using Factory = std::function<std::unique_ptr<Script>()>;
    static ScriptRegistry& instance();

    void add(std::string name, Factory factory);
    bool has(std::string_view name) const;
    std::unique_ptr<Script> create(std::string_view name) const;  // nullptr for an unknown name
    std::vector<std::string> names() const;
    // Names registered more than once; the first registration is the one kept.
    const std::vector<std::string>& duplicates() const { return duplicates_; }

    struct Registration {
        Registration(const char* name, Factory factory) {
            instance().add(name, std::move(factory));
        }
    };

private:
    std::map<std::string, Factory, std::less<>> factories_;
    std::vector<std::string> duplicates_;
};

}  // namespace platform

#define DRIFT_SCRIPT_JOIN2(a, b) a##b
#define DRIFT_SCRIPT_JOIN(a, b) DRIFT_SCRIPT_JOIN2(a, b)
#define DRIFT_SCRIPT_AS(ns, cls, name)                                       \
    static const ::platform::ScriptRegistry::Registration DRIFT_SCRIPT_JOIN( \
        driftScriptRegistration_, cls)(name, [] { return std::make_unique<ns::cls>(); })
#define DRIFT_SCRIPT(ns, cls) DRIFT_SCRIPT_AS(ns, cls, #cls)
