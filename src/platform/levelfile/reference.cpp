/*
 * Turns the text by which a level names something into a Reference, and writes an object path back
 * as text for messages. parseReference picks a parser by how the text begins: '@' goes to the
 * object parser, which cuts the text at its first '#' into a path and a script part, while the two
 * named prefixes share one parser. A failed parse returns nullopt with an error naming the
 * expected form, and nothing here checks that the named thing exists.
 */
#include "platform/levelfile/reference.h"

#include <charconv>

#include "platform/levelfile/json_reader.h"
#include "platform/levelfile/parts_reader.h"

namespace platform::levelfile {
namespace {

constexpr const char* kForms =
    "a reference: \"@/Object/Child\", \"@/Object#script\", \"@./Child\" (in a template), "
    "\"template:NAME\" or \"material:NAME\"";

// An empty path succeeds with no steps, which is what "@." needs; the caller rejects it for "@/".
// Empty names fail, so "A//B" and "/A" are refused.
bool splitPath(std::string_view path, std::vector<std::string>& out) {
    while (!path.empty()) {
        const auto cut = path.find('/');
        const std::string_view step = path.substr(0, cut);
        if (step.empty()) return false;
        out.emplace_back(step);
        if (cut == std::string_view::npos) break;
        path.remove_prefix(cut + 1);
        // Without this check the loop would simply end here and accept "A/" as "A".
        if (path.empty()) return false;  // a trailing '/'
    }
    return true;
}

// "class", "class#2", "class.method" or "class#2.method".
bool parseScriptPart(std::string_view part, Reference& ref) {
    // The method is cut off first so that the number after '#' stands alone: "Mover#2.open" gives
    // method "open", then ordinal 2, then class "Mover".
    const auto dot = part.find('.');
    if (dot != std::string_view::npos) {
        ref.method = std::string(part.substr(dot + 1));
        if (ref.method.empty()) return false;
        part = part.substr(0, dot);
    }
    const auto hash = part.find('#');
    if (hash != std::string_view::npos) {
        const std::string_view number = part.substr(hash + 1);
        const auto [end, ec] =
            std::from_chars(number.data(), number.data() + number.size(), ref.ordinal);
        // The end check refuses trailing text such as "2x"; ec covers a missing number and one too
        // large for int.
        if (ec != std::errc() || end != number.data() + number.size() || ref.ordinal < 1)
            return false;
        part = part.substr(0, hash);
    }
    ref.className = std::string(part);
    return !ref.className.empty();
}

std::optional<Reference> parseObjectReference(std::string_view text, std::string& error) {
    Reference ref;
    std::string_view rest = text.substr(1);  // after '@'
    if (rest.starts_with("./")) {
        ref.relative = true;
        rest.remove_prefix(2);
        if (rest.empty() || rest.front() == '#') {
            error = "expected an object path after \"@./\"; the template's root itself is \"@.\"";
            return std::nullopt;
        }
    } else if (rest.starts_with(".")) {
        ref.relative = true;
        rest.remove_prefix(1);
        // After "@." just the end or a script may follow, so "@.#Mover" is a script on the root
        // and "@.Child" is an error.
        if (!rest.empty() && rest.front() != '#') {
            error = "expected \"@./Child\" or \"@.\" (the template's root)";
            return std::nullopt;
        }
    } else if (rest.starts_with("/")) {
        rest.remove_prefix(1);
    } else {
        error = "expected \"@/\" (from the level's top objects) or \"@./\" (inside a template)";
        return std::nullopt;
    }
    // Cutting at the first '#' leaves a second one to the script part: "@/A#Mover#2" splits into
    // "A" and "Mover#2".
    const auto hash = rest.find('#');
    const std::string_view path = rest.substr(0, hash);
    if ((!ref.relative && path.empty()) || !splitPath(path, ref.path)) {
        error = "expected an object path of names joined by '/', like \"@/Hud/Timer\"";
        return std::nullopt;
    }
    // The npos test must come first, since npos + 1 wraps to 0 and the whole text would be parsed
    // as a script.
    if (hash != std::string_view::npos && !parseScriptPart(rest.substr(hash + 1), ref)) {
        error =
            "expected a script after '#', like \"#Mover\" or \"#Mover#2\" (and \".method\" for an "
            "operation)";
        return std::nullopt;
    }
    return ref;
}

std::optional<Reference> parseNamed(std::string_view text, std::string_view prefix,
                                    Reference::Kind kind, std::string& error) {
    Reference ref;
    ref.kind = kind;
    ref.name = std::string(text.substr(prefix.size()));
    const bool isTemplate = kind == Reference::Kind::Template;
    // A material name may be any text that is not empty; template names must also pass
    // isAssetName.
    if (ref.name.empty() || (isTemplate && !isAssetName(ref.name))) {
        error = isTemplate
                    ? "expected \"template:NAME\" with a name of letters, digits, '-' and '_'"
                    : "expected \"material:NAME\" with a name after the colon";
        return std::nullopt;
    }
    return ref;
}

}  // namespace

std::optional<Reference> parseReference(std::string_view text, std::string& error) {
    if (text.starts_with("@")) return parseObjectReference(text, error);
    if (text.starts_with(kTemplatePrefix))
        return parseNamed(text, kTemplatePrefix, Reference::Kind::Template, error);
    if (text.starts_with(kMaterialPrefix))
        return parseNamed(text, kMaterialPrefix, Reference::Kind::Material, error);
    error = std::string("expected ") + kForms;
    return std::nullopt;
}

bool looksLikeReference(std::string_view text) {
    return text.starts_with("@") || text.starts_with(kTemplatePrefix) ||
           text.starts_with(kMaterialPrefix);
}

// Leaves out the script, ordinal and method. With no steps it gives "@." for a relative reference
// and "@/" otherwise.
std::string pathText(const Reference& ref) {
    std::string out = ref.relative ? "@." : "@";
    for (const auto& step : ref.path) out.append("/").append(step);
    return ref.relative || !ref.path.empty() ? out : "@/";
}

}  // namespace platform::levelfile
