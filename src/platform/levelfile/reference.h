#pragma once
// The texts by which a level names things:
//   "@/A/B"              an object, by path from the level's top objects
//   "@./B", "@."         inside a template: an object by path from the template's root, the root
//   "@/A#class", "#class#2"   a script of that class on the object (the second of them)
//   "@/A#class.method"   a script's declared operation (slider events)
//   "template:NAME", "material:NAME"
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::levelfile {

struct Reference {
    enum class Kind { Object, Template, Material };
    Kind kind = Kind::Object;
    bool relative = false;          // "@./..." or "@."
    std::vector<std::string> path;  // object names, from the top objects or the template root
    std::string className;          // "#class", empty for the object itself
    int ordinal = 1;                // "#class#2" is the second script of that class
    std::string method;             // ".method" after a script
    std::string name;               // a template's or material's name
};

// The reference written in `text`, or nullopt with `error` saying what was expected.
std::optional<Reference> parseReference(std::string_view text, std::string& error);

// Whether `text` begins like one of the forms above (then its own error says more).
bool looksLikeReference(std::string_view text);

// "@/A/B" or "@./B" again, as messages show a path.
std::string pathText(const Reference& ref);

}  // namespace platform::levelfile
