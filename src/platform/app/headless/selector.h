#pragma once
// Selectors name the objects a scenario acts on and checks:
//   "NAME"                the first object of that name in level order, active or not
//   "A/B", "path:/A/B"    by path from the level's top objects
//   "tag:T"               the first object with that tag
//   "script:CLASS"        the object carrying the first script of that class ("#2": the second)
//   "script:CLASS.FIELD"  the object, button, label or script wired into that field
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {
class Engine;
class Object;
class Script;
}  // namespace platform

namespace platform::headless {

struct Selector {
    enum class Kind { Name, Path, Tag, Script };
    Kind kind = Kind::Name;
    std::string text;   // as written, for messages
    std::string value;  // the name, path, tag or script class
    int ordinal = 1;    // script:CLASS#N
    std::string field;  // script:CLASS.FIELD, empty for the script's own object
};

// The selector, or why the text is not one. Script classes and fields are checked against the
// registered scripts, so a typo is caught before anything runs.
std::variant<Selector, std::string> parseSelector(std::string_view text);

// What a selector names in the running level.
struct Selected {
    Object* object = nullptr;
    Script* script = nullptr;  // set for "script:" selectors that name a script
};

// Nothing with `why` set when the selector names nothing now.
struct Selection {
    std::optional<Selected> found;
    std::string why;
};

Selection select(const Engine& engine, const Selector& selector);

}  // namespace platform::headless
