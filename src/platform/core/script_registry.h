#pragma once
// Script classes by name, for level files. Each script registers itself in its .cpp:
//   DRIFT_SCRIPT(demo, spinner)  // registers demo::spinner as "spinner"
//   DRIFT_SCRIPT_AS(demo, Spinner, "spinner")  // a class named for what it does, under the
//                                              // name the level files place it by
// Each registration also keeps the class and the source file, for the index of scripts
// (`runner scripts`).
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

    // What a registration says besides the factory.
    struct Entry {
        std::string name;       // what level files place it by
        std::string className;  // with its namespace, e.g. "demo::Spinner"; may be empty
        std::string file;       // the source file that registers it, as its build named it
    };

    // `file` is the caller's unless given; a registration without `className` leaves it to the
    // index, which reads it off a script the factory makes.
    void add(std::string name, Factory factory, std::string className = {},
             const char* file = __builtin_FILE());
    bool has(std::string_view name) const;
    std::unique_ptr<Script> create(std::string_view name) const;  // nullptr for an unknown name
    std::vector<std::string> names() const;
    // Every registration kept, by name.
    std::vector<Entry> entries() const;
    // Names registered more than once; the first registration is the one kept.
    const std::vector<std::string>& duplicates() const { return duplicates_; }

    struct Registration {
        Registration(const char* name, Factory factory, const char* className, const char* file) {
            instance().add(name, std::move(factory), className, file);
        }
    };

private:
    struct Registered {
        Factory factory;
        std::string className, file;
    };
    std::map<std::string, Registered, std::less<>> registered_;
    std::vector<std::string> duplicates_;
};

}  // namespace platform

#define DRIFT_SCRIPT_JOIN2(a, b) a##b
#define DRIFT_SCRIPT_JOIN(a, b) DRIFT_SCRIPT_JOIN2(a, b)
#define DRIFT_SCRIPT_AS(ns, cls, name)                                       \
    static const ::platform::ScriptRegistry::Registration DRIFT_SCRIPT_JOIN( \
        driftScriptRegistration_, cls)(                                      \
        name, [] { return std::make_unique<ns::cls>(); }, #ns "::" #cls, __FILE__)
#define DRIFT_SCRIPT(ns, cls) DRIFT_SCRIPT_AS(ns, cls, #cls)
